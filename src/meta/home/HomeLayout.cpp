/*
 * Sets the places of the home screens' shared controls and builds their door and play buttons. The
 * builders only lay things out: the caller gives a door button its target, and fills in the play
 * button's level number and picks its badge through the returned parts.
 */
#include "meta/home/HomeLayout.h"

#include <utility>

#include "app/navigation/NavigationButton.h"
#include "app/theme/Theme.h"
#include "meta/layouts/HomeWidgets.h"

namespace rivetta {

using namespace theme;

Place homePlaces::lives() { return TopLeft(livesBadgeSize, {34, 22}); }
Place homePlaces::giftBar() { return TopLeft(giftBarSize, {272, 2}); }
// The settings button takes up 18 to 92 from the right edge, so starting at 110 leaves a gap of
// 18.
Place homePlaces::currencies() { return TopRight(currencyPanelSize, {110, 22}); }
Place homePlaces::settings() { return TopRight({74, 74}, {18, 14}); }
// Each step is 112: index 0 stands at 18, index 1 at 130 and index 2 at 242.
Place homePlaces::corner(int index) { return BottomLeft(shopButtonSize, {18 + 112 * index, 12}); }

NavigationButton& AddDoorButton(GameObject& parent, std::string caption, std::string_view icon,
                                const Place& place) {
  Button& button = MakeButton(Box(parent, caption, place));
  GameObject& face = FaceOf(button);
  Picture(face, "Plate", "ui/buttons/round_cream", Top({100, 100}));
  Picture(face, "Icon", icon, Top({72, 72}, {0, 8}));
  // The caption already served as the object's name above, so only this last use may move it.
  Text(face, "Caption", std::move(caption), Outlined(28, Tint::Gold), BottomStrip(34));

  return Navigating(button, NavigationButton::ActionType::Push);
}

PlayButtonParts AddPlayButton(GameObject& parent) {
  Button& button = TextButton(parent, "Play", "Play", Tint::Green, BottomRight({270, 108}, {18, 14}));
  KeepMoving(button.gameObject(), Idling::Pulse, 0.6f);
  // The medal reaches from -14 to 98 at the button's left, so the caption is inset by 96 to stay
  // beside it.
  Fill(96, 22, 24, 4).ApplyTo(CaptionOf(button).gameObject());

  GameObject& face = FaceOf(button);
  GameObject& medal =
      Picture(face, "Level", "ui/buttons/round_gold", Left({112, 112}, {-14, 2})).gameObject();
  Label& number = Text(medal, "Number", "", Outlined(46, Tint::Gold), Fill(20, 22, 20, 38));
  Text(medal, "Caption", "Level", Outlined(22, Tint::Gold), TopStrip(26, 15));

  const auto addBadge = [&](std::string name, std::string text, Tint tint) -> GameObject& {
    // Badge returns the label, while the caller needs the object around it, so that hiding a badge
    // takes its plate along. The three badges share one place, so only one should be on at a time.
    return *Badge(face, std::move(name), std::move(text), tint, TopRight({148, 38}, {20, -22}))
                .gameObject()
                .parent();
  };
  return {button, number, addBadge("Normal", "Next up", Tint::Teal), addBadge("Hard", "Hard", Tint::Coral),
          addBadge("Nightmare", "Nightmare", Tint::Purple)};
}

}  // namespace rivetta
