/*
 * Ties a component to its views, its locks and its cell, and takes it out of play through
 * RemoveFromGame, which leaves the cell first and then dismisses the views.
 */
#include "match3/model/board/SlotComponent.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "match3/model/board/Slot.h"

namespace rivetta::NXMatch3 {

void SlotComponent::Add(SlotComponentBehavoiour* view) {
  if (!view) return;
  view->OnAddedToSlotComponent(this);
  componentViews.emplace_back(view);
}

void SlotComponent::AddLock(const std::shared_ptr<SlotComponentLock>& lock) {
  if (lock && std::ranges::count(slotComponentLocks, lock) == 0) slotComponentLocks.push_back(lock);
}

void SlotComponent::RemoveLock(const std::shared_ptr<SlotComponentLock>& lock) {
  std::erase(slotComponentLocks, lock);
}

bool SlotComponent::isDestroySuspended() const {
  return std::ranges::any_of(slotComponentLocks, &SlotComponentLock::isDestroySuspended);
}

bool SlotComponent::isRemoveFromGameDestroySuspended() const {
  return std::ranges::any_of(slotComponentLocks, &SlotComponentLock::isRemoveFromGameDestroySuspended);
}

void SlotComponent::RemoveFromSlot() {
  if (slot) slot->RemoveComponent(this);
}

void SlotComponent::RemoveFromGame() {
  // Leaving the cell may drop the last other share, and the members are still used after that.
  const auto self = shared_from_this();
  isRemovedFromGame = true;
  RemoveFromSlot();
  // A locked component has already left its cell by now, but keeps its views.
  if (isRemoveFromGameDestroySuspended()) {
    log::Error("REMOVING FROM GAME SOMETHING THAT IS LOCKED!");
    return;
  }
  // The list is emptied before the walk, so a view that calls back finds no views left to remove
  // twice.
  for (const auto& view : std::exchange(componentViews, {})) {
    if (view) view->RemoveFromGame();
  }
}

}  // namespace rivetta::NXMatch3
