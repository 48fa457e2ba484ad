// A stock of hammers that is saved nowhere.
#pragma once

#include "match3/game/boosters/HammerBooster.h"

namespace rivetta::NXMatch3 {

// Keeps the owned and used counts in its own members behind the base class's accessors, so a test
// picks the starting stock, and both numbers go with the object.
class TestHammer : public HammerBooster {
 public:
  TestHammer(PowerupType kind, std::int64_t owned) : owned(owned) { type = kind; }

  std::int64_t ownedCount() const override { return owned; }
  void SetOwnedCount(std::int64_t count) override { owned = count; }
  std::int64_t usedCount() const override { return used; }
  void SetUsedCount(std::int64_t count) override { used = count; }

 private:
  std::int64_t owned;
  std::int64_t used = 0;
};

}  // namespace rivetta::NXMatch3
