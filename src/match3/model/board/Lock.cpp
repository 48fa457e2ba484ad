/*
 * Ties locks to cells through two lists that mirror each other: the lock's connectedSlots_ and
 * each cell's slotLocks. Locking and unlocking change both together, so neither side keeps a
 * pointer to the other after a release. A temporary list carries the cells across a short release.
 */
#include "match3/model/board/Lock.h"

#include <algorithm>

#include "match3/model/board/Slot.h"

namespace rivetta::NXMatch3 {

void Lock::SuspendAll() {
  isSlotGravitySuspended = true;
  isChipGravitySuspended = true;
  isChipGeneratorSuspended = true;
  isSlotMatchingSuspended = true;
  isSlotTouchingSuspended = true;
  isSlotSwipeSuspended = true;
  isDestroySuspended = true;
  isAvailableForDiscoBombSuspended = true;
  isAvailableForSeekingMissileSuspended = true;
  isPowerupReplacementSuspended = true;
  isAttachGrowingElementSuspended = true;
}

void Lock::LockSlot(Slot* slot) {
  if (!slot || std::ranges::count(slot->slotLocks, this) > 0) return;
  slot->slotLocks.push_back(this);
  connectedSlots_.push_back(slot);
}

void Lock::LockSlots(std::span<Slot* const> slots) {
  for (Slot* slot : slots) LockSlot(slot);
}

void Lock::Unlock(Slot* slot) {
  if (slot && std::erase(slot->slotLocks, this) > 0) std::erase(connectedSlots_, slot);
}

void Lock::UnlockAll() {
  // Does not go through Unlock, which would erase from connectedSlots_ while this loop walks it.
  for (Slot* slot : connectedSlots_) std::erase(slot->slotLocks, this);
  connectedSlots_.clear();
}

// Pair each call with LockTemporaryListAndClear: saving replaces the list, so a second call in
// between would save no cells and forget the first ones.
void Lock::UnlockAllAndSaveToTemporaryList() {
  SaveToTemporaryList();
  UnlockAll();
}

void Lock::LockTemporaryListAndClear() {
  LockSlots(temporaryList);
  temporaryList.clear();
}

// Each lock has its own allocation, so the pointers held by callers and cells survive when the
// vector grows.
Lock* LockContainer::NewLock() { return locks.emplace_back(std::make_unique<Lock>()).get(); }

void LockContainer::UnlockAll() {
  for (const auto& lock : locks) lock->UnlockAll();
}

void LockContainer::UnlockAllAndSaveToTemporaryList() {
  for (const auto& lock : locks) lock->UnlockAllAndSaveToTemporaryList();
}

void LockContainer::LockTemporaryListAndClear() {
  for (const auto& lock : locks) lock->LockTemporaryListAndClear();
}

// With the flag set and an empty list, swapping is suspended with every cell; without the flag the
// list has no effect.
bool SetLock::GetIsSwappingSuspended(const Slot* slot) const {
  return isSwapingSuspended && std::ranges::count(slots, slot) == 0;
}

}  // namespace rivetta::NXMatch3
