// What chips and moving elements have in common: they occupy their cell, fall with gravity, travel
// through pipes and ride belts. While one is under way its cell cannot be matched, swapped or passed on.
#pragma once

#include <cstdint>
#include <optional>

#include "match3/model/board/SlotComponent.h"
#include "match3/model/chips/ChipPhysics.h"
#include "match3/view/TeleporterAnimation.h"

namespace rivetta::NXMatch3 {

class FallingPiece : public SlotComponent {
 public:
  ChipPhysics physics{.chip = this};
  TeleporterAnimation teleportAnimation;

  int sortingOrder() const final { return 10; }
  std::int64_t lastMoveFrameIndex() const final;
  float lastMoveTime() const final;

  bool isMoving() const final { return physics.isActive || teleportAnimation.isActive(); }
  bool isSlotSwapSuspended() const final { return isMoving(); }
  bool isSlotMatchingSuspended() const final { return isMoving(); }
  bool isSlotGravitySuspended() const final { return isMoving(); }
  bool isMoveByConveyorSuspended() const final { return isMoving(); }
  bool isMovingWithConveyor() const final { return true; }
  bool isMovedByGravity() const final { return true; }
  bool isPreventingOtherChipsToFallIntoSlot() const final { return true; }

  void OnCreatedBySlot(Slot* toSlot) final;
  void OnMovedBySlotGravity(Slot* fromSlot, Slot* toSlot, MoveContentsToSlotParams moveParams) final;

 protected:
  // Spends the step's time on as many cells as it lasts for. False when a lock halted the piece.
  bool Travel(float deltaTime);

 private:
  std::optional<float> ContinuedSpeed(std::int64_t frameIndex) const;
};

}  // namespace rivetta::NXMatch3
