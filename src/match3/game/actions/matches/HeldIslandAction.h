// Base of the actions that hold a match still for a moment, under a full lock, and then destroy it.
// The moment is measured in frame time.
#pragma once

#include "match3/game/actions/RoutineAction.h"
#include "match3/game/actions/matches/IslandDestruction.h"

namespace rivetta::NXMatch3 {

class HeldIslandAction : public RoutineAction {
 public:
  using InitArguments = IslandDestruction;

  void Init(InitArguments arguments);

 protected:
  void ReleaseAndDestroy();

  InitArguments initArguments;

 private:
  Lock* globalLock = nullptr;
};

}  // namespace rivetta::NXMatch3
