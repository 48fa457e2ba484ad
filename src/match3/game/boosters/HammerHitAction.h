// Swings a hammer over a cell and strikes when it lands: the cell alone, or for the power hammer its
// whole row and column. The player has to wait for the strike, which without a view comes at once.
#pragma once

#include "match3/game/actions/RoutineAction.h"
#include "match3/game/boosters/PowerupType.h"

namespace rivetta::NXMatch3 {

class HammerHitAction : public RoutineAction {
 public:
  void Init(PowerupType hammer, Slot* target);

 private:
  Routine Run() override;
  void ActivatePowerup();

  PowerupType powerupType = PowerupType::Hammer;
  Slot* targetSlot = nullptr;
};

}  // namespace rivetta::NXMatch3
