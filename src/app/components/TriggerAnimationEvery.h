// Plays an animator's state again and again, after a random pause each time.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace rivetta {

class Animator;

class TriggerAnimationEvery : public Component {
 public:
  // The range of the pause.
  float fromTime = 0;
  float toTime = 0;
  // The time that the animation is given before the next pause begins.
  float animationWait = 0;
  Handle<Animator> animator;
  std::string stateToPlay;

 private:
  void OnEnable() override { animation = DoRepeat(); }
  void Update() override { animation.Step(); }

  Routine DoRepeat();

  Routine animation;
};

}  // namespace rivetta
