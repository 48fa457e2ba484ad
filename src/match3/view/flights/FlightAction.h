// A board action that is one routine of timed phases, advanced by the action's own step time. The phases
// run their clocks with or without a view.
#pragma once

#include "engine/core/Curve.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "match3/game/BoardAction.h"
#include "match3/view/PhaseClock.h"

namespace rivetta {
class GameObject;
}  // namespace rivetta

namespace rivetta::NXMatch3 {

class Slot;
class TransformBehaviour;

class FlightAction : public BoardAction {
 public:
  void OnUpdate(float stepTime) override;

 protected:
  virtual Routine DoAnimation() = 0;

  // Steps both until neither runs.
  static Routine Together(Routine first, Routine second);

  // Timed phases. The view may be null.
  Routine Wait(float duration);
  Routine Scale(Handle<TransformBehaviour> view, Vec3 from, Vec3 to, float duration, const Curve* curve);
  Routine Move(Handle<TransformBehaviour> view, Vec3 from, Vec3 to, float duration, const Curve* curve);

  static Vec3 FlatScale(float scale) { return {scale, scale, 1}; }

  float deltaTime = 0;

 private:
  Routine animationEnum;
};

}  // namespace rivetta::NXMatch3
