// A board action written as one routine, which is stepped once per update and ends the action when
// it returns.
//
// Mind which clock a wait runs on. `deltaTime` is 0 in the step that runs while the action is being
// added, the board's `currentDeltaTime` is not, and the frame time ignores the level's time scale.
#pragma once

#include "engine/core/Routine.h"
#include "match3/game/BoardAction.h"

namespace rivetta::NXMatch3 {

class RoutineAction : public BoardAction {
 public:
  void OnUpdate(float stepSeconds) override {
    deltaTime = stepSeconds;
    if (!routine) routine = Run();
    if (!routine.Step()) isAlive = false;
  }

 protected:
  virtual Routine Run() = 0;

  float deltaTime = 0;

 private:
  Routine routine;
};

}  // namespace rivetta::NXMatch3
