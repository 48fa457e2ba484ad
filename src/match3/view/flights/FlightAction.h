// A board action that is one routine, advanced by the action's own step time, and the clock of the
// timed phases that such routines are made of. A flight takes as long with no view as with one.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "match3/game/BoardAction.h"

namespace rivetta {
class GameObject;
}  // namespace rivetta

namespace rivetta::NXMatch3 {

class Slot;
class TransformBehaviour;

// Always runs one step, and then goes on while it is short of its duration, so the last progress that
// it shows is 1. A phase of no duration shows progress 0, once.
//
//   for (PhaseClock phase(duration); phase.Advance(deltaTime);) { ...; co_await nextFrame; }
class PhaseClock {
 public:
  explicit PhaseClock(float duration) : duration(duration) {}

  bool Advance(float deltaTime) {
    if (hasStarted && clock >= duration) return false;
    hasStarted = true;
    clock += deltaTime;
    return true;
  }
  // The other form: one step more when the clock lands exactly on the duration.
  bool AdvanceThroughEnd(float deltaTime) {
    if (clock > duration) return false;
    clock += deltaTime;
    return true;
  }
  float progress() const { return InverseLerp(0, duration, clock); }

 private:
  float duration;
  float clock = 0;
  bool hasStarted = false;
};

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
