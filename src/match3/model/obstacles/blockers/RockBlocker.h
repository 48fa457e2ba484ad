// A rock, which stands in a chip's place. One of level L takes L + 1 hits: the upper layers give
// way only to powerups, the last one also to a match next to it. A snow rock also spares the player
// that move's new bubble.
#pragma once

#include "match3/model/ChipType.h"
#include "match3/model/obstacles/blockers/LayeredBlocker.h"
#include "match3/view/WobbleAnimation.h"

namespace rivetta::NXMatch3 {

class RockBlocker : public FixedBlocker {
 public:
  struct InitArguments {
    int level = 0;
    bool cancelsSnow = false;
    int sortingOrder = 0;
  };

  void Init(const InitArguments& arguments);

  SlotDestroyResolution DestroyLayer(const SlotDestroyParamsPtr& params) override;
  SlotDestroyResolution OnDestroySlotComponent(const SlotDestroyParamsPtr& params) override;
  SlotDestroyResolution OnDestroyNeighbourSlotComponent(Slot* slotBeingDestroyed,
                                                        const SlotDestroyParamsPtr& params) override;
  void AddToGoalsAtStart(Match3Goals& goals) override;
  bool IsCompatibleWithPickupGoal(ChipTypeDef goal) const override;
  void OnUpdate(float deltaTime) override;
  void Wobble(const WobbleAnimation::Settings* settings) override;

  ChipType chipType() const { return ChipType::RockBlocker; }
  int sortingOrder() const override { return sortingOrder_; }
  int blockerLevel() const override { return level + 1; }
  bool isMovingWithConveyor() const override { return true; }
  bool isPreventingOtherChipsToFallIntoSlot() const override { return true; }

 private:
  void CancelBubbleSpreadIfSnow() const;

  InitArguments initArguments;
  WobbleAnimation wobbleAnimation;
  int sortingOrder_ = 0;
};

}  // namespace rivetta::NXMatch3
