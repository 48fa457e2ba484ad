// Base of the things that take up a whole cell without being a chip: nothing falls into the cell
// or through it, and nothing can be put on it. They ride conveyor belts.
#pragma once

#include "match3/model/board/SlotComponent.h"

namespace rivetta::NXMatch3 {

class SlotFiller : public SlotComponent {
 public:
  bool isMoveIntoSlotSuspended() const override { return true; }
  bool isSlotGravitySuspended() const override { return true; }
  bool isSlotSwapSuspended() const override { return true; }
  bool isPreventingOtherChipsToFallIntoSlot() const override { return true; }
  bool isPreventingGravity() const override { return true; }
  bool isCreatePowerupWithThisSlotSuspended() const override { return true; }
  bool isAttachGrowingElementSuspended() const override { return true; }
  bool isPlaceBubbleSuspended() const override { return true; }
  bool isMovingWithConveyor() const override { return true; }
};

}  // namespace rivetta::NXMatch3
