// One kind of hammer as a level sees it. The catalogue's entries implement it over the player's
// inventory, and outlive every level.
#pragma once

#include <cstdint>
#include <string>

#include "match3/game/boosters/PowerupType.h"

namespace rivetta::NXMatch3 {

class HammerBooster {
 public:
  virtual ~HammerBooster() = default;

  virtual std::int64_t ownedCount() const = 0;
  virtual void SetOwnedCount(std::int64_t count) = 0;
  virtual std::int64_t usedCount() const = 0;
  virtual void SetUsedCount(std::int64_t count) = 0;

  PowerupType type = PowerupType::Hammer;
  // Shown while the player aims.
  std::string description;
};

}  // namespace rivetta::NXMatch3
