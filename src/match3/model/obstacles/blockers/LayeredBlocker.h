// Bases of the obstacles that cover a cell and are worn away one layer a hit.
//
// Unless a subclass says otherwise, a layer goes with every hit on the cell but a tap, and with
// every match next to it.
#pragma once

#include "match3/model/board/SlotComponent.h"

namespace rivetta::NXMatch3 {

class LayeredBlocker : public SlotComponent {
 public:
  virtual SlotDestroyResolution DestroyLayer(const SlotDestroyParamsPtr& params) = 0;

  SlotDestroyResolution OnDestroySlotComponent(const SlotDestroyParamsPtr& params) override;
  SlotDestroyResolution OnDestroyNeighbourSlotComponent(Slot* slotBeingDestroyed,
                                                        const SlotDestroyParamsPtr& params) override;

  int blockerLevel() const override { return level; }
  bool isBlockingChip() const override { return true; }
  bool isSlotSwapSuspended() const override { return true; }
  bool isAttachGrowingElementSuspended() const override { return true; }
  bool isPowerupReplacementSuspended() const override { return true; }

  int level = 1;

 protected:
  // The answer to the hit that takes the last layer, which may go on to a pickup beneath it.
  SlotDestroyResolution LastLayerBroken(bool canFallthroughPickup) const;

  // Puts this blocker's view where the view of the piece it travels with is.
  void FollowViewOf(SlotComponent* content);
};

// A blocker that stays where it is and holds the whole cell shut.
class FixedBlocker : public LayeredBlocker {
 public:
  bool isSlotMatchingSuspended() const override { return true; }
  bool isSlotGravitySuspended() const override { return true; }
  bool isPreventingGravity() const override { return true; }
  bool isMoveIntoSlotSuspended() const override { return true; }
  bool isPlaceBubbleSuspended() const override { return true; }
  bool isBlockingBurriedElement() const override { return true; }
  bool isBlockingCarpetSpread() const override { return true; }
  bool IsAvailableForDiscoBombSuspended(bool /*replaceWithBombs*/) const override { return true; }
};

}  // namespace rivetta::NXMatch3
