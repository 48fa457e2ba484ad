// Draws the eye to what the player should do next: to the tasks while one is affordable, or else to the play
// button.
#pragma once

#include "engine/scene/Component.h"

namespace rivetta {

class CarScene;

class TasksButton : public Component {
 public:
  Handle<GameObject> animationTransform;
  Handle<GameObject> arrowAnimationTransform;  // for beginners only
  Handle<GameObject> canNotBuyTransform;
  Handle<GameObject> activePlayButtonVersion, nonActivePlayButtonVersion;
  bool alwaysHideAnimation = false;

  void Show(const CarScene& scene);
  void HideAnimation();
};

}  // namespace rivetta
