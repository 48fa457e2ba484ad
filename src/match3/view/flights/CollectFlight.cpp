/*
 * Keeps a cell locked while a flight begins and releases it by time, and finds the local positions
 * that flights run between.
 */
#include "match3/view/flights/CollectFlight.h"

#include "match3/model/board/Slot.h"
#include "match3/view/TransformBehaviour.h"

namespace rivetta::NXMatch3 {

void CollectFlight::OnUpdate(float stepTime) {
  lockedTime += stepTime;
  RoutineAction::OnUpdate(stepTime);
  // The comparison is strict: with a limit of 0.2, a total of 0.2 still holds the cell and 0.25
  // frees it. HoldCell must have run by then, as globalLock is null before it.
  if (isUnlocked || lockedTime <= timeToLockSlot()) return;
  isUnlocked = true;
  globalLock->UnlockAll();
}

void CollectFlight::HoldCell(Slot* slot) {
  globalLock = lockContainer.NewLock();
  globalLock->isSlotGravitySuspended = true;
  globalLock->isChipGeneratorSuspended = true;
  globalLock->LockSlot(slot);
}

Vec3 CollectFlight::PositionOf(const TransformBehaviour* view, const Slot* slot) {
  if (view) return view->localPosition();
  return slot ? slot->localPositionOfCenter() : Vec3{0};
}

Vec3 CollectFlight::WidgetPosition(const TransformBehaviour* view, std::initializer_list<GameObject*> widgets,
                                   Vec3 fallback) {
  for (const GameObject* widget : widgets) {
    // Only x and y are converted; z becomes 0.
    if (view && widget) return {Vec2(view->WorldToLocalPosition(widget->position())), 0};
  }
  return {Vec2(fallback), 0};
}

}  // namespace rivetta::NXMatch3
