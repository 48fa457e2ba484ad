// The two outlines that most layouts start from.
#pragma once

#include <string>

#include "app/theme/Style.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace rivetta::theme {

struct DialogParts {
  GameObject& panel;
  // The cream between the title and the buttons: 104 narrower than the panel, and 170 less high.
  GameObject& content;
  // A row that straddles the panel's bottom edge.
  GameObject& buttons;
  Label& title;
};

// A dimmer, and a framed panel that pops up under a ribbon. An empty title hides the ribbon.
DialogParts DialogFrame(GameObject& layer, std::string title, Vec2 size, Tint ribbon = Tint::Coral);

struct PageParts {
  // All of the screen beneath the title.
  GameObject& content;
  Button& back;
  Label& title;
};

// An opaque screen: the workshop out of focus, a ribbon, and a button named "Back".
PageParts PageFrame(GameObject& layer, std::string title, Tint ribbon = Tint::Coral);

}  // namespace rivetta::theme
