// A net, a box or a chain, as its properties say. Every layer counts for the goal of its kind.
#pragma once

#include "app/sound/SFXType.h"
#include "match3/model/ChipType.h"
#include "match3/model/obstacles/blockers/LayeredBlocker.h"
#include "match3/view/WobbleAnimation.h"

namespace rivetta::NXMatch3 {

// Answers several questions about the cell from the InitProperties copied in by Init, where
// FixedBlocker would give a fixed yes. Gravity stays suspended whatever the properties say, though
// conveyors carry the blocker. The same chipType keys the goal, picks the debris and decides
// whether it breaks as a box; level starts from the properties and then counts the hits left.
class NetMatchOrDestroyNextToLock : public FixedBlocker {
 public:
  struct InitProperties {
    // The display type only picks the view's look.
    ChipType displayChipType() const { return overrideDisplayChipType ? displayChipType_ : chipType; }
    // Sets the flag too, since displayChipType_ is ignored until overrideDisplayChipType is true.
    void SetDisplayChipType(ChipType type) {
      displayChipType_ = type;
      overrideDisplayChipType = true;
    }

    bool isMoveIntoSlotSuspended = false;
    bool isSlotMatchingSuspended = false;
    // Read when replaceWithBombs is false; true rules the cell out.
    bool isAvailableForDiscoBombSuspended = false;
    bool isBlockingBurriedElement = false;
    // Read when replaceWithBombs is true, and in the opposite sense: the default false rules the
    // cell out.
    bool isAvailableForDiscoBombReplaceBombs = false;
    bool isAttachGrowingElementSuspended = false;
    // Only the pointer is copied, so the settings must outlive the blocker. Null means that a hit
    // starts no wobble.
    const WobbleAnimation::Settings* wobbleSettings = nullptr;
    bool isDestroyByMatchingNeighborSuspended = false;
    // Matters for the last layer only, and only when the chip beneath is a pickup.
    bool canFallthroughPickup = false;
    int level = 0;
    ChipType chipType = ChipType::Chip;
    int sortingOrder = 0;
    bool overrideDisplayChipType = false;
    ChipType displayChipType_ = ChipType::Chip;
    bool useSound = false;
    SFXType soundType{};
  };

  void Init(const InitProperties& properties);

  SlotDestroyResolution DestroyLayer(const SlotDestroyParamsPtr& params) override;
  SlotDestroyResolution OnDestroyNeighbourSlotComponent(Slot* slotBeingDestroyed,
                                                        const SlotDestroyParamsPtr& params) override;
  void AddToGoalsAtStart(Match3Goals& goals) override;
  bool IsCompatibleWithPickupGoal(ChipTypeDef goal) const override;
  void OnUpdate(float deltaTime) override;
  void Wobble(const WobbleAnimation::Settings* settings) override;

  ChipType chipType() const { return initProperties.chipType; }
  ChipType displayChipType() const { return initProperties.displayChipType(); }
  int sortingOrder() const override { return initProperties.sortingOrder; }
  bool isSlotMatchingSuspended() const override { return initProperties.isSlotMatchingSuspended; }
  bool isMoveIntoSlotSuspended() const override { return initProperties.isMoveIntoSlotSuspended; }
  bool isBlockingBurriedElement() const override { return initProperties.isBlockingBurriedElement; }
  bool isAttachGrowingElementSuspended() const override {
    return initProperties.isAttachGrowingElementSuspended;
  }
  // Also read by OnDestroyNeighbourSlotComponent, which shields the cell when this is false.
  bool isDestroyedByMatchingNextTo() const override {
    return !initProperties.isDestroyByMatchingNeighborSuspended;
  }
  bool isMovingWithConveyor() const override { return true; }
  bool IsAvailableForDiscoBombSuspended(bool replaceWithBombs) const override;

 private:
  void ThrowLayerDebris(const Slot& cell) const;
  void BreakApart(Slot& cell);

  WobbleAnimation wobbleAnimation;
  InitProperties initProperties;
};

}  // namespace rivetta::NXMatch3
