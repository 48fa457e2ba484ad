// Holds a powerup that has been hit for a moment of frame time, its cell fully locked, and then
// fires it. This is what gives a chain reaction its rhythm.
#pragma once

#include <memory>

#include "match3/game/actions/RoutineAction.h"
#include "match3/game/actions/matches/DestroyMatchingIslandBlinkAction.h"
#include "match3/model/board/SlotDestroyParams.h"

namespace rivetta::NXMatch3 {

class Chip;
class Match3Game;
class Slot;

class DestroyAfterAction : public RoutineAction {
 public:
  using Settings = DestroyMatchingIslandBlinkAction::Settings;

  struct InitArguments {
    Match3Game* game = nullptr;
    SlotDestroyParamsPtr destroyParams{};
    Slot* slot = nullptr;
    std::shared_ptr<Chip> chip{};
    // 0 for a random hold.
    float delay = 0;
  };

  static const Settings& settings();

  void Init(InitArguments arguments);

 private:
  Routine Run() override;

  Lock* globalLock = nullptr;
  InitArguments initArguments;
};

}  // namespace rivetta::NXMatch3
