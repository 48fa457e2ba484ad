// A board action written as one routine, which is stepped once per update and ends the action when
// it returns.
//
// Mind which clock a wait runs on. `deltaTime` is 0 in the step that runs while the action is being
// added, the board's `currentDeltaTime` is not, and the frame time ignores the level's time scale.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "match3/game/BoardAction.h"

namespace rivetta {
class Curve;
class GameObject;
}  // namespace rivetta

namespace rivetta::NXMatch3 {

class Slot;
class TransformBehaviour;

class RoutineAction : public BoardAction {
 public:
  void OnUpdate(float stepSeconds) override;

 protected:
  virtual Routine Run() = 0;

  // Steps both until neither runs.
  static Routine Together(Routine first, Routine second);

  // Phases timed by `deltaTime`. They take as long without a view as with one.
  Routine Wait(float duration);
  Routine Scale(Handle<TransformBehaviour> view, Vec3 from, Vec3 to, float duration, const Curve* curve);
  Routine Move(Handle<TransformBehaviour> view, Vec3 from, Vec3 to, float duration, const Curve* curve);

  static Vec3 FlatScale(float scale) { return {scale, scale, 1}; }
  // How far a phase of `duration` seconds has got, from 0 to 1. One that takes no time is over at once.
  static float Progress(float time, float duration) { return duration > 0 ? Clamp01(time / duration) : 1; }

  float deltaTime = 0;

 private:
  Routine routine;
};

}  // namespace rivetta::NXMatch3
