// Makes a button push a registered screen by name, or pop the top one.
#pragma once

#include <string>

#include "app/sound/SFXType.h"
#include "engine/scene/Component.h"

namespace rivetta {

class Button;

class NavigationButton : public Component {
 public:
  enum class ActionType { Push, PushModal, Pop };

  ActionType action = ActionType::Push;
  std::string screenName;
  SFXType pressSound = SFXType::ButtonPress;

  void OnClick();
};

// Gives the button a NavigationButton, and connects the two.
NavigationButton& Navigating(Button& button, NavigationButton::ActionType action,
                             std::string screenName = {});

}  // namespace rivetta
