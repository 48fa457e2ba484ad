// Base of the indestructible fixtures that give something out when they are hit or when chips are
// matched next to them: the hats and the flower pot. A tap never sets one off.
#pragma once

#include "match3/model/obstacles/SlotFiller.h"

namespace rivetta::NXMatch3 {

class Dispenser : public SlotFiller {
 public:
  bool isSlotMatchingSuspended() const override { return true; }
  bool IsAvailableForDiscoBombSuspended(bool /*replaceWithBombs*/) const override { return true; }
  bool isDestroyedByMatchingNextTo() const override { return true; }

  SlotDestroyResolution OnDestroySlotComponent(const SlotDestroyParamsPtr& params) override;
  SlotDestroyResolution OnDestroyNeighbourSlotComponent(Slot* slotBeingDestroyed,
                                                        const SlotDestroyParamsPtr& params) override;

 protected:
  virtual void Dispense(const SlotDestroyParamsPtr& params) = 0;
};

}  // namespace rivetta::NXMatch3
