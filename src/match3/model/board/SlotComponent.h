// Base of everything that stands in a cell: chips, obstacles, walls, lights. A component answers a
// fixed set of questions, which its cell combines; reacts to destroys; and carries its views, if the
// level has any. Components are shared (create them with std::make_shared), since actions go on
// animating them after they have left their cell.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "match3/model/IntVector2.h"
#include "match3/model/board/Lock.h"
#include "match3/model/board/SlotDestroyParams.h"
#include "match3/model/goals/ChipTypeDef.h"
#include "match3/view/SlotComponentBehavoiour.h"
#include "match3/view/WobbleAnimation.h"

namespace rivetta::NXMatch3 {

class Match3Goals;
class Slot;

struct MoveContentsToSlotParams {
  bool isFromPortal = false;
};

class SlotComponent : public std::enable_shared_from_this<SlotComponent> {
 public:
  struct SlotStartMoveParams {
    Slot* fromSlot = nullptr;
    Slot* toSlot = nullptr;
    SlotComponent* slotComponent = nullptr;
  };

  Slot* slot = nullptr;
  Slot* lastConnectedSlot = nullptr;  // kept after the component leaves its cell
  bool isRemovedFromGame = false;

  SlotComponent() = default;
  SlotComponent(const SlotComponent&) = delete;
  SlotComponent& operator=(const SlotComponent&) = delete;
  virtual ~SlotComponent() = default;

  // The first view that is a T, or null.
  template <class T>
  T* GetComponentBehaviour() const {
    for (const auto& view : componentViews) {
      if (auto* match = dynamic_cast<T*>(view.get())) return match;
    }
    return nullptr;
  }
  void Add(SlotComponentBehavoiour* view);

  void AddLock(const std::shared_ptr<SlotComponentLock>& lock);
  void RemoveLock(const std::shared_ptr<SlotComponentLock>& lock);
  bool isDestroySuspended() const;
  bool isRemoveFromGameDestroySuspended() const;

  // The cell may be the last owner: a caller that goes on using the component holds Shared(it).
  void RemoveFromSlot();
  void RemoveFromGame();

  // Higher stands on top and is asked first. Must not change while the component is in a cell.
  virtual int sortingOrder() const { return 0; }
  // A wall on that side of the cell. Must not change while the component is in a cell.
  virtual bool isBlockingDirection(IntVector2 /*direction*/) const { return false; }
  // How many hits it still takes.
  virtual int blockerLevel() const { return 0; }
  virtual std::int64_t lastMoveFrameIndex() const { return 0; }
  virtual float lastMoveTime() const { return 0; }

  virtual bool isSlotSwapSuspended() const { return false; }
  virtual bool isSlotTapSuspended() const { return false; }
  virtual bool isSlotMatchingSuspended() const { return false; }
  virtual bool isSlotGravitySuspended() const { return false; }
  virtual bool isPlaceBubbleSuspended() const { return false; }
  virtual bool isMoveIntoSlotSuspended() const { return false; }
  virtual bool isMoveByConveyorSuspended() const { return false; }
  virtual bool IsAvailableForDiscoBombSuspended(bool /*replaceWithBombs*/) const { return false; }
  virtual bool isAttachGrowingElementSuspended() const { return false; }
  virtual bool isPowerupReplacementSuspended() const { return false; }
  virtual bool isCreatePowerupWithThisSlotSuspended() const { return false; }

  virtual bool isMoving() const { return false; }
  virtual bool isMovingElementRequired() const { return false; }
  virtual bool isMovingWithConveyor() const { return false; }
  virtual bool isMovedByGravity() const { return false; }
  virtual bool isBlockingBurriedElement() const { return false; }
  virtual bool isBlockingCarpetSpread() const { return false; }
  virtual bool isBlockingChip() const { return false; }  // covers or traps the cell's chip
  virtual bool canReactWithBomb() const { return false; }
  virtual bool isDestroyedByMatchingNextTo() const { return false; }
  virtual bool isPreventingGravity() const { return false; }  // nothing comes through from above
  virtual bool isPreventingOtherChipsToFallIntoSlot() const { return false; }
  virtual bool isPreventingReplaceByOtherChips() const { return false; }

  virtual void AddToGoalsAtStart(Match3Goals& /*goals*/) {}
  virtual bool IsCompatibleWithPickupGoal(ChipTypeDef /*chipTypeDef*/) const { return false; }

  virtual SlotDestroyResolution OnDestroySlotComponent(const SlotDestroyParamsPtr& /*params*/) { return {}; }
  virtual SlotDestroyResolution OnDestroyNeighbourSlotComponent(Slot* /*slotBeingDestroyed*/,
                                                                const SlotDestroyParamsPtr& /*params*/) {
    return {};
  }

  virtual void OnUpdate(float /*deltaTime*/) {}
  virtual void Wobble(const WobbleAnimation::Settings* /*settings*/) {}
  virtual void OnSlotComponentMadeAStartMove(const SlotStartMoveParams& /*params*/) {}
  virtual void OnSlotComponentMadeATransformChange(SlotComponent* /*component*/) {}
  virtual void OnMovedBySlotGravity(Slot* /*fromSlot*/, Slot* /*toSlot*/,
                                    MoveContentsToSlotParams /*moveParams*/) {}
  virtual void OnCreatedBySlot(Slot* /*toSlot*/) {}
  virtual void OnAddedToSlot(Slot* /*addedTo*/) {}
  virtual void OnRemovedFromSlot(Slot* /*removedFrom*/) {}

 private:
  std::vector<Handle<SlotComponentBehavoiour>> componentViews;
  std::vector<std::shared_ptr<SlotComponentLock>> slotComponentLocks;
};

// A share in the ownership of a component, for whoever keeps it beyond the current call.
template <class T>
std::shared_ptr<T> Shared(T* component) {
  return component ? std::static_pointer_cast<T>(component->shared_from_this()) : nullptr;
}

}  // namespace rivetta::NXMatch3
