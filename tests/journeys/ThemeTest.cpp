/*
 * Lays out a sample page with the controls of the theme and works them through simulated pointer,
 * wheel and keyboard input. Two helpers build the page, and the object names they give are the
 * paths the test taps later, so a renamed control breaks the test. Button clicks are gathered by
 * name in one list, which checks their order as well as their arrival.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/navigation/NavigationManager.h"
#include "app/theme/Theme.h"
#include "support/Journey.h"

namespace rivetta {
namespace {

using namespace theme;

void LayOutButtons(GameObject& panel) {
  // Nine children fill three rows of three. Three buttons of 66 with two gaps of 6 make 210, the
  // full height given here, so a tenth child would need a taller grid.
  GameObject& grid = Grid(panel, "Buttons", 3, {8, 6}, Top({520, 210}, {0, 48}));
  for (const Tint tint : {Tint::Green, Tint::Teal, Tint::Coral, Tint::Purple, Tint::Cream, Tint::Grey}) {
    TextButton(grid, std::string(NameOf(tint)), "Play", tint, Center({160, 66}));
  }
  TextButton(grid, "Price", "100 " + InlineIcon("coin"), Tint::Gold, Center({160, 66}));
  Badge(grid, "Badge", "x2", Tint::Coral, Center({56, 42}));
  IconButton(grid, "Settings", "ui/glyphs/settings", Tint::Teal, Center({66, 66}));
}

void LayOutSampler(GameObject& layer) {
  const PageParts page = PageFrame(layer, "The kit");
  Counter(layer, "Coins", "ui/icons/coin", TopRight({180, 56}, {24, 28})).SetText("1 250");

  GameObject& left = Panel(page.content, "Left", Surface::Framed, Left({620, 580})).gameObject();
  LayOutButtons(left);
  CloseButton(left);
  ProgressBar(left, "Progress", Tint::Gold, Bottom({480, 42}, {0, 250})).SetFillAmount(0.6f);
  SliderBar(left, "Slider", Bottom({500, 56}, {0, 170}));
  InputField(left, "Name", "File name", Bottom({480, 56}, {0, 90}));

  GameObject& well = Panel(page.content, "Well", Surface::Inset, TopRight({560, 300})).gameObject();
  ScrollView& list = ScrollList(well, "List", Scrolling::Vertical, 4, Fill(5));
  // Twelve rows of 60 with eleven gaps of 4 take 764, far more than the well's 300, so the last
  // row can be reached only by scrolling.
  for (int i = 1; i <= 12; ++i) ListRow(*list.content, "Row" + std::to_string(i), "Stage", Center({0, 60}));

  GameObject& row = Row(page.content, "Surfaces", 10, BottomRight({560, 140}, {0, 125}));
  for (const Surface surface : {Surface::Plate, Surface::Wood, Surface::GoldCard, Surface::Bubble}) {
    Picture(Panel(row, "Surface", surface, Center({130, 130})).gameObject(), "Gift", "ui/icons/gift",
            Fill(24));
  }
  Text(page.content, "Headline", "Well done!", Headline(), BottomRight({440, 110}));
  Picture(Sunburst(page.content, BottomRight({200, 200}, {400, -40})), "Star", "ui/icons/star",
          Center({90, 90}));
}

TEST(Theme, EveryControlOfTheKitAnswersToRealInput) {
  Journey game;
  game.EnterMainScene();
  GameObject& sampler = game.WaitFor("Canvas").AddChild("Sampler", [](GameObject& layer) {
    // The layer is stretched over the canvas before its content is laid out inside it.
    Fill().ApplyTo(layer);
    LayOutSampler(layer);
  });
  NavigationManager::instance()->Push(sampler);
  std::vector<std::string> clicked;
  // Collected after the layout is complete, so the list rows are included along with the plain
  // buttons.
  for (Button* button : sampler.GetComponentsInChildren<Button>()) {
    button->onClick.Connect(sampler, [&clicked, button] { clicked.push_back(button->gameObject().name); });
  }

  game.Tap("Sampler/Price");
  // A drag that starts on a row must scroll and not click, so Row4 has to be absent from the names
  // below.
  game.Drag("Row4", "Row1");
  // Brings the last row into view for the tap that follows.
  game.TurnWheel("List", -20);
  game.Tap("Row12");
  game.Tap("Sampler/Back");
  EXPECT_THAT(clicked, testing::ElementsAre("Price", "Row12", "Back"));

  // The drag ends on the middle of the slider, hence a value of one half with a little tolerance.
  game.Drag("Slider/Handle", "Slider");
  EXPECT_NEAR(sampler.GetComponentInChildren<Slider>()->value(), 0.5f, 0.01f);

  game.Tap("Sampler/Name");
  game.Type("level1");
  EXPECT_EQ(game.TextOf("Sampler/Name"), "level1");
  game.Screenshot("theme");
}

}  // namespace
}  // namespace rivetta
