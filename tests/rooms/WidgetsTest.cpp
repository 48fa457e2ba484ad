/*
 * Checks two room widgets inside a headless game: a button that fits its thumbnail into a frame,
 * and bars that fade in and out. Both tests fill the widgets' fields by hand and then look at the
 * object tree. Fades are advanced through StepSeconds and looked at between the steps.
 */
#include <gtest/gtest.h>

#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Image.h"
#include "rooms/widgets/VariationButton.h"
#include "rooms/widgets/WideAspectBars.h"
#include "support/HeadlessGame.h"

namespace rivetta {
namespace {

TEST(RoomWidgets, AVariationThumbnailKeepsItsShapeWithinTheFramesMargins) {
  HeadlessGame game;
  GameObject& object = game.AddRoot("Button");
  auto& button = object.AddComponent<VariationButton>();
  GameObject& frame = object.AddChild("Frame");
  frame.rect().SetSize({100, 100});
  button.background = frame.AddComponent<Image>();
  button.topMargin = button.bottomMargin = button.leftMargin = button.rightMargin = 10;

  struct Case {
    Vec2 thumbnail, fitted;
  };
  // Margins of 10 leave 80 x 80 of the frame. A ratio of 2 fills the width and gets 80 / 2 = 40 of
  // height; a ratio of 0.5 fills the height; the 20 x 20 picture is scaled up.
  for (const auto& [thumbnail, fitted] :
       {Case{{200, 100}, {80, 40}}, Case{{30, 60}, {40, 80}}, Case{{20, 20}, {80, 80}}}) {
    auto sprite = std::make_shared<Sprite>();
    sprite->pixelSize = thumbnail;
    GameObject& picture = object.AddChild("Thumbnail");
    picture.SetLocalPosition({7, 7, 3});
    button.image = picture.AddComponent<Image>(sprite);
    button.imageHeight = thumbnail.y;
    button.ratio = thumbnail.x / thumbnail.y;

    button.Fit();
    EXPECT_EQ(picture.rect().localRect().size(), fitted) << thumbnail.x << " x " << thumbnail.y;
    EXPECT_EQ(picture.localPosition(), Vec3(0, 0, 3)) << "centred, in front of the frame as before";
  }
}

TEST(RoomWidgets, LetterboxBarsFadeOverASecondAndHideOnlyAfterFadingOut) {
  HeadlessGame game;
  GameObject& object = game.AddRoot("Bars");
  auto& bars = object.AddComponent<WideAspectBars>();
  bars.canvasGroup = object.AddComponent<AlphaGroup>();
  bars.Hide();

  bars.AnimateShow();
  EXPECT_TRUE(object.activeSelf());
  game.StepSeconds(0.5f);
  EXPECT_NEAR(bars.canvasGroup->alpha(), 0.5f, 0.05f);
  // 1.1 seconds in total, past the end of the fade, so alpha must stop at exactly 1.
  game.StepSeconds(0.6f);
  EXPECT_EQ(bars.canvasGroup->alpha(), 1);
  EXPECT_TRUE(object.activeSelf()) << "shown bars stay";

  bars.Hide();
  bars.AnimateHide();
  EXPECT_TRUE(object.activeSelf()) << "hiding bars that are hidden shows them at their alpha";
  game.StepSeconds(0.9f);
  EXPECT_TRUE(object.activeSelf());
  EXPECT_EQ(bars.canvasGroup->alpha(), 0);
  game.StepSeconds(0.2f);
  EXPECT_FALSE(object.activeSelf());
}

}  // namespace
}  // namespace rivetta
