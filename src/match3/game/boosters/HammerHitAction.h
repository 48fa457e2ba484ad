// Swings a hammer over a cell and strikes when it lands: the cell alone, or for the power hammer its
// whole row and column. The player has to wait for the strike, which without a view comes at once.
#pragma once

#include "engine/core/Routine.h"
#include "match3/game/BoardAction.h"
#include "match3/game/boosters/PowerupType.h"

namespace rivetta::NXMatch3 {

class HammerHitAction : public BoardAction {
 public:
  void Init(PowerupType hammer, Slot* target);
  void OnUpdate(float deltaTime) override;

 private:
  Routine DoAnimation();
  void ActivatePowerup();

  PowerupType powerupType = PowerupType::Hammer;
  Slot* targetSlot = nullptr;
  Routine animationAction;
};

}  // namespace rivetta::NXMatch3
