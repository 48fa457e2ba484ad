/*
 * Passes a powerup's owned and used counts through to the player's inventory by type, so that a
 * definition keeps no count of its own, and finds definitions by that type.
 */
#include "meta/offers/PowerupsDB.h"

#include <algorithm>

#include "meta/inventory/PlayerInventory.h"

namespace rivetta {

std::int64_t PowerupsDB::PowerupDefinition::ownedCount() const {
  return PlayerInventory::instance().OwnedCount(type);
}

void PowerupsDB::PowerupDefinition::SetOwnedCount(std::int64_t count) {
  PlayerInventory::instance().SetOwned(type, count);
}

std::int64_t PowerupsDB::PowerupDefinition::usedCount() const {
  return PlayerInventory::instance().UsedCount(type);
}

void PowerupsDB::PowerupDefinition::SetUsedCount(std::int64_t count) {
  PlayerInventory::instance().SetUsedCount(type, count);
}

// The result points into the list, so it must not be kept across a change to it.
PowerupsDB::PowerupDefinition* PowerupsDB::Powerup(NXMatch3::PowerupType powerupType) {
  const auto found = std::ranges::find(powerups, powerupType, &PowerupDefinition::type);
  return found == powerups.end() ? nullptr : &*found;
}

}  // namespace rivetta
