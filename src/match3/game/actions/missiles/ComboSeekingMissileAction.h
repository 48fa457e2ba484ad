// Several missiles from one cell, one after another. Each picks its target when it is launched, so
// it knows what the earlier ones are about to hit.
#pragma once

#include "engine/data/Fields.h"
#include "match3/game/actions/RoutineAction.h"

namespace rivetta::NXMatch3 {

class Match3Game;
class Slot;

class ComboSeekingMissileAction : public RoutineAction {
 public:
  struct Settings {
    float delay = 0.4f;

    RIVETTA_FIELDS(delay)
  };

  struct Parameters {
    int rocketsCount = 0;
    Match3Game* game = nullptr;
    Slot* startSlot = nullptr;
    bool isHavingCarpet = false;
  };

  static const Settings& settings();

  void Init(const Parameters& comboParameters);

 private:
  Routine Run() override;

  Parameters parameters;
  Lock* sourceLock = nullptr;
};

}  // namespace rivetta::NXMatch3
