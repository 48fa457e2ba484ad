// The hammers of a level's powerup bar, in its order, and what a pack of each costs. Their counts are the
// inventory's.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/singletons/AssetSingleton.h"
#include "engine/data/Fields.h"
#include "match3/game/boosters/HammerBooster.h"
#include "meta/wallet/CurrencyType.h"

namespace rivetta {

class PowerupsDB : public AssetSingleton<PowerupsDB> {
 public:
  class PowerupDefinition : public NXMatch3::HammerBooster {
   public:
    std::string name;
    int buyQuanitty = 3;
    SingleCurrencyPrice buyPrice;
    RIVETTA_FIELDS(type, name, description, buyQuanitty, buyPrice)

    std::int64_t ownedCount() const override;
    // Never below 0.
    void SetOwnedCount(std::int64_t count) override;
    std::int64_t usedCount() const override;
    void SetUsedCount(std::int64_t count) override;
  };

  std::vector<PowerupDefinition> powerups;
  RIVETTA_FIELDS(powerups)

  // Null when it is not listed.
  PowerupDefinition* Powerup(NXMatch3::PowerupType powerupType);
};

}  // namespace rivetta
