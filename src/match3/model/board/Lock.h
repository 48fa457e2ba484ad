// How timed effects keep the board still where they work. A lock does nothing by itself: the cells
// it is on read its flags whenever they are asked, and a flag counts while any lock sets it.
// A lock and its cells know each other, so either may be destroyed first.
#pragma once

#include <memory>
#include <span>
#include <vector>

namespace rivetta::NXMatch3 {

class Slot;

class Lock {
 public:
  bool isSlotGravitySuspended = false;  // nothing enters or leaves the cell, no refill
  bool isChipGravitySuspended = false;  // the chip halts in mid-fall
  bool isChipGeneratorSuspended = false;
  bool isSlotMatchingSuspended = false;
  bool isSlotTouchingSuspended = false;
  bool isSlotSwipeSuspended = false;
  bool isDestroySuspended = false;
  bool isAvailableForDiscoBombSuspended = false;
  bool isAvailableForSeekingMissileSuspended = false;
  bool isAboutToBeDestroyed = false;
  bool isPowerupReplacementSuspended = false;
  bool isAttachGrowingElementSuspended = false;

  Lock() = default;
  Lock(const Lock&) = delete;
  Lock& operator=(const Lock&) = delete;
  ~Lock() { UnlockAll(); }

  // Sets every flag but isAboutToBeDestroyed.
  void SuspendAll();

  // Null cells are ignored, and a cell is held once however often it is locked.
  void LockSlot(Slot* slot);
  void LockSlots(std::span<Slot* const> slots);
  void Unlock(Slot* slot);
  void UnlockAll();

  // Lifts the lock for a moment and puts it back on the same cells.
  void SaveToTemporaryList() { temporaryList = connectedSlots_; }
  void UnlockAllAndSaveToTemporaryList();
  void LockTemporaryListAndClear();

  const std::vector<Slot*>& connectedSlots() const { return connectedSlots_; }

 private:
  std::vector<Slot*> connectedSlots_;
  std::vector<Slot*> temporaryList;
};

// Owns the locks of one action and releases them together.
class LockContainer {
 public:
  // The lock lives as long as the container.
  Lock* NewLock();

  void UnlockAll();
  void UnlockAllAndSaveToTemporaryList();
  void LockTemporaryListAndClear();

 private:
  std::vector<std::unique_ptr<Lock>> locks;
};

// Restricts which cells a cell may be swapped with.
struct SetLock {
  std::vector<Slot*> slots;  // the cells that stay allowed
  bool isSwapingSuspended = false;

  bool GetIsSwappingSuspended(const Slot* slot) const;
};

// Protects one component while an animation still uses it.
struct SlotComponentLock {
  bool isDestroySuspended = false;
  bool isRemoveFromGameDestroySuspended = false;
};

}  // namespace rivetta::NXMatch3
