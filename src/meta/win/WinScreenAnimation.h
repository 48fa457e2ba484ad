// Plays one state of an animator, reports its middle and its end, and hides itself.
#pragma once

#include <string>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace rivetta {

class Animator;

class WinScreenAnimation : public Component {
 public:
  Handle<Animator> animationAnimator;
  Handle<GameObject> animationTransform;
  std::string stateNameToPlay;
  float normalizedTimeOfMiddle = 0.5f;

  // Both are called, once each, even when the state is cut short.
  void ShowAnimation(Action onMiddle, Action onEnd);

 private:
  void Update() override { animationEnumerator.StepOrClear(); }
  Routine DoAnimation(Action onMiddle, Action onEnd);

  Routine animationEnumerator;
};

}  // namespace rivetta
