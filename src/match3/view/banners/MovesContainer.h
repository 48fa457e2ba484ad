// The two banners that sweep across the board: how many moves are left, and that it is being shuffled.
// Their animators have the states "InitialState", "InAnimation" and "OutAnimation".
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace rivetta {
class Animator;
class Label;
}  // namespace rivetta

namespace rivetta::NXMatch3 {

class SweepingBanner : public Component {
 public:
  // For the caller to step. Each ends when its state has played, or has been left.
  Routine DoShow();
  Routine DoHide();
  void Reset();

  Handle<Animator> animator;

 private:
  Routine DoPlayState(std::string state);
};

class ShuffleContainer : public SweepingBanner {};

class MovesContainer : public SweepingBanner {
 public:
  // Comes, stays and goes by itself; a second call starts it afresh.
  void Show(const std::string& text);

  Handle<Label> label;
  float showTime = 0;

 private:
  void Update() override { animation.Step(); }
  Routine DoShowAndHide();

  Routine animation;
};

}  // namespace rivetta::NXMatch3
