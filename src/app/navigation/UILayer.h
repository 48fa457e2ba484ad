// The base of the screens and dialogs that answer the back key while they are on top of the stack.
#pragma once

#include "app/sound/SFXType.h"
#include "engine/scene/Component.h"

namespace rivetta {

class NavigationManager;

class UILayer : public Component {
 public:
  bool escToGoBack = false;
  SFXType backSound = SFXType::CancelPress;

  virtual void OnGoBack(NavigationManager& nav);
};

}  // namespace rivetta
