// A hat that launches a bomb or a rocket onto a random cell, or a seeking missile.
//
// After a launch it is down, and ignores hits, until a short delay has passed or a move has
// settled. A hat with a limited number of launches leaves the board after the last.
#pragma once

#include "engine/core/Handle.h"
#include "match3/model/ChipType.h"
#include "match3/model/obstacles/Dispenser.h"

namespace rivetta::NXMatch3 {

class MagicHatBehaviour;

class MagicHatBomb : public Dispenser {
 public:
  // An item count below 1 means no limit.
  void Init(MagicHatBehaviour* view, int itemCount, ChipType hatType);

  SlotDestroyResolution OnDestroySlotComponent(const SlotDestroyParamsPtr& params) override;
  SlotDestroyResolution OnDestroyNeighbourSlotComponent(Slot* slotBeingDestroyed,
                                                        const SlotDestroyParamsPtr& params) override;
  void OnUpdate(float deltaTime) override;

  bool isUp() const;
  int sortingOrder() const override { return 10; }
  bool isPreventingOtherChipsToFallIntoSlot() const override { return false; }

  int bombsFired = 0;

 private:
  void Dispense(const SlotDestroyParamsPtr& /*params*/) override { FireRocket(); }
  void FireRocket();
  void Launch(Slot& origin) const;
  void UpdateRocket();

  Handle<MagicHatBehaviour> hatBehaviour;
  float timeSinceMissleLaunched = 100;
  int lastBombLaunchedMove = -1;
  float timeSinceUp = 0;
  bool hasBombsCount = true;
  int bombsCount = 3;
  ChipType chipType = ChipType::MagicHatSeekingMissle;
};

}  // namespace rivetta::NXMatch3
