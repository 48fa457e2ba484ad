// The banner that greets a win. It plays its animation, hides itself and then calls back. A state that its
// animator never reaches, or leaves before the last frame, keeps it waiting.
#pragma once

#include <string>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace rivetta {
class Animator;
class ClipPlayer;
}  // namespace rivetta

namespace rivetta::NXMatch3 {

class WellDoneContainer : public Component {
 public:
  enum class AnimationType { InAndOout, SingleAnimation, Director };

  struct InitArguments {
    Action onComplete;
    void CallOnComplete() const { Call(onComplete); }
  };

  void Show(Action whenComplete);
  // Without calling back.
  void Hide();

  AnimationType animationType = AnimationType::InAndOout;
  std::string inStateName;
  std::string outStateName;
  float centerDuration = 0;
  Handle<Animator> animator;
  Handle<ClipPlayer> director;

 private:
  void Update() override { runningAnimation.StepOrClear(); }

  Routine DoShow();
  Routine DoPlayState(std::string state);

  InitArguments initArguments;
  Routine runningAnimation;
};

}  // namespace rivetta::NXMatch3
