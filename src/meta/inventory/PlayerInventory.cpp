/*
 * Turns each change into a look-up by name in `owned` and a save; where several changes belong
 * together, saving is suspended first and done at the end.
 */
#include "meta/inventory/PlayerInventory.h"

#include <algorithm>

namespace rivetta {

void PlayerInventory::SetOwned(const Id& id, int64_t ownedNumber) {
  owned.GetOrCreateItemWithName(id.name).count = std::max<int64_t>(0, ownedNumber);
  owned.Save();
}

int64_t PlayerInventory::SetUsedCount(const Id& id, int64_t count) {
  owned.GetOrCreateUsedItemWithName(id.name).count = count;
  owned.Save();
  return count;
}

void PlayerInventory::Add(const Id& id, int amount) {
  owned.GetOrCreateItemWithName(id.name).count += amount;
  owned.Save();
}

void PlayerInventory::BuyItem(Item item, bool canStockpile) {
  owned.AddToOwned(EnumName(item), canStockpile);
}

void PlayerInventory::BuyTimedItem(Item item, TimeSpan duration) {
  // An entry that reached the disk without its duration would never run out.
  owned.isSavingSuspended = true;
  if (!IsOwned(EnumName(item))) BuyItem(item, false);
  owned.isSavingSuspended = false;
  // Not null: the item was owned already or has just been added.
  ProtoModels::OwnedItemDAO& entry = *owned.GetItemWithName(EnumName(item));
  entry.timeLeft = entry.totalDuration = duration.count();
  entry.purchaseTime = entry.lastCheckTime = DateTime::Now().ticks;
  owned.Save();
}

bool PlayerInventory::GrantOnce(std::string_view receipt, const Action& grant) {
  owned.isSavingSuspended = true;
  // The count rises at each call, so only the first finds 0 and runs `grant`. If its save failed,
  // a second call finds 1, skips `grant` and only tries the save again.
  if (owned.GetOrCreateUsedItemWithName(fmt::format("receipt_{}", receipt)).count++ == 0) grant();
  owned.isSavingSuspended = false;
  return owned.Save();
}

}  // namespace rivetta
