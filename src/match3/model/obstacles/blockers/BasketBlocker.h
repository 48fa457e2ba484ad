// A basket around the cell's content. It falls with what it holds, and keeps it from matching.
#pragma once

#include "engine/data/Fields.h"
#include "match3/model/obstacles/blockers/LayeredBlocker.h"

namespace rivetta::NXMatch3 {

// Combines layered damage with movement: gravity and conveyors carry the basket, and its level is
// the number of hits left. Matching and moving into the cell are suspended while it is there, yet
// a match beside it still takes a layer. Settings are read through a static accessor, while
// InitProperties is copied into each basket by Init.
class BasketBlocker : public LayeredBlocker {
 public:
  struct Settings {
    float lightDuration = 0.5f;

    RIVETTA_FIELDS(lightDuration)
  };

  struct InitProperties {
    int level = 0;
    int sortingOrder = 0;
    // When true, the hit that breaks the last layer goes on to a pickup in the cell; hits before
    // that stop at the basket.
    bool canFallthroughPickup = false;
  };

  static const Settings& settings();

  void Init(const InitProperties& properties);

  SlotDestroyResolution DestroyLayer(const SlotDestroyParamsPtr& params) override;
  void OnSlotComponentMadeAStartMove(const SlotStartMoveParams& move) override;
  void OnSlotComponentMadeATransformChange(SlotComponent* component) override;
  void OnUpdate(float deltaTime) override;

  int sortingOrder() const override { return initProperties.sortingOrder; }
  bool isSlotMatchingSuspended() const override { return true; }
  bool isMoveIntoSlotSuspended() const override { return true; }
  bool IsAvailableForDiscoBombSuspended(bool /*replaceWithBombs*/) const override { return true; }
  bool isMovingWithConveyor() const override { return true; }
  bool isMovedByGravity() const override { return true; }
  bool isDestroyedByMatchingNextTo() const override { return true; }
  bool isMovingElementRequired() const override { return true; }

 private:
  InitProperties initProperties;
};

}  // namespace rivetta::NXMatch3
