// What makes the two home screens look alike: where their controls stand, and the buttons that lead away.
#pragma once

#include <string>
#include <string_view>

#include "app/theme/Place.h"

namespace rivetta {

class Button;
class Label;
class NavigationButton;

namespace homePlaces {
theme::Place lives();
theme::Place giftBar();
theme::Place currencies();
theme::Place settings();
// The round buttons at the bottom left, counted from the edge.
theme::Place corner(int index);
}  // namespace homePlaces

// A round button named after its caption. Tell it which screen to push, or to pop.
NavigationButton& AddDoorButton(GameObject& parent, std::string caption, std::string_view icon,
                                const theme::Place& place);

struct PlayButtonParts {
  Button& button;
  Label& levelNumber;
  GameObject& normalBadge;
  GameObject& hardBadge;
  GameObject& nightmareBadge;
};

// "Play", at the bottom right.
PlayButtonParts AddPlayButton(GameObject& parent);

}  // namespace rivetta
