// What the player owns apart from money: hammers, boosters, and named items such as free energy. Every change
// is saved at once, and so is the entry that a first question about a count creates.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "app/singletons/Singleton.h"
#include "engine/core/Signal.h"
#include "engine/data/Fields.h"
#include "engine/platform/DateTime.h"
#include "match3/game/boosters/PowerupType.h"
#include "match3/model/level/BoosterConfig.h"
#include "meta/inventory/OwnedItems.h"

namespace rivetta {

class PlayerInventory : public Singleton<PlayerInventory> {
 public:
  using PowerupType = NXMatch3::PowerupType;
  using BoosterType = NXMatch3::BoosterType;
  enum class Item {
    EasyModeItem,
    MediumModeItem,
    HardModeItem,
    NoAds,
    Trainer,
    FreeEnergy,
    FreeEnergyLimited
  };

  // The name of a powerup's or a booster's entry. Either kind converts to it.
  struct Id {
    Id(PowerupType type) : name(PowerupId(type)) {}
    Id(BoosterType type) : name(BoosterId(type)) {}

    std::string name;
  };

  static std::string PowerupId(PowerupType type) { return "pwup_" + EnumName(type); }
  static std::string BoosterId(BoosterType type) { return "boost_" + EnumName(type); }

  int64_t OwnedCount(const Id& id) { return owned.GetOrCreateItemWithName(id.name).count; }
  int64_t UsedCount(const Id& id) { return owned.GetOrCreateUsedItemWithName(id.name).count; }
  // Only this one stops at 0.
  void SetOwned(const Id& id, int64_t ownedNumber);
  int64_t SetUsedCount(const Id& id, int64_t count);
  void Add(const Id& id, int amount);

  void BuyItem(Item item, bool canStockpile);
  // Starts the item's time anew, whatever was left of it.
  void BuyTimedItem(Item item, TimeSpan duration);
  bool IsOwned(std::string_view name) { return owned.isOwned(name); }

  // Runs `grant` unless it has run for this receipt before. What it adds and the receipt are written
  // together, so no crash can part them. False while they are not on the disk.
  bool GrantOnce(std::string_view receipt, const Action& grant);

  static constexpr std::string_view filename = "playerInventory.bytes";

  OwnedItems owned{std::string(filename)};
};

RIVETTA_ENUM_NAMES(PlayerInventory::Item, EasyModeItem, MediumModeItem, HardModeItem, NoAds, Trainer,
                   FreeEnergy, FreeEnergyLimited)

}  // namespace rivetta
