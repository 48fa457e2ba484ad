// Ice over one chip. It falls with the chip and lets it match, but takes the hit in its place.
// What happens in the neighbouring cells reaches neither the ice nor the chip inside.
#pragma once

#include "match3/model/obstacles/blockers/LayeredBlocker.h"
#include "match3/view/WobbleAnimation.h"

namespace rivetta::NXMatch3 {

class Chip;

class IceBlocker : public LayeredBlocker {
 public:
  struct InitProperties {
    int level = 0;
    int sortingOrder = 0;
    // Only read by Init: afterwards the ice belongs to whichever chip shares its cell, and this may
    // point at a chip that is gone.
    Chip* chip = nullptr;
  };

  void Init(const InitProperties& properties);

  SlotDestroyResolution DestroyLayer(const SlotDestroyParamsPtr& params) override;
  SlotDestroyResolution OnDestroyNeighbourSlotComponent(Slot* slotBeingDestroyed,
                                                        const SlotDestroyParamsPtr& params) override;
  void OnSlotComponentMadeATransformChange(SlotComponent* component) override;
  void OnUpdate(float deltaTime) override;
  void Wobble(const WobbleAnimation::Settings* settings) override;

  int sortingOrder() const override { return initProperties.sortingOrder; }
  bool IsAvailableForDiscoBombSuspended(bool replaceWithBombs) const override { return replaceWithBombs; }
  bool isMovingWithConveyor() const override { return true; }
  bool isMovedByGravity() const override { return true; }

 private:
  InitProperties initProperties;
  WobbleAnimation wobbleAnimation;
};

}  // namespace rivetta::NXMatch3
