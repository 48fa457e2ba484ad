// The lightning bolts of one match, kept until the powerup it makes has taken those it needs.
#pragma once

#include <vector>

#include "engine/core/Handle.h"

namespace rivetta::NXMatch3 {

class LightingBolt;
class Slot;

class BoltCollection {
 public:
  LightingBolt* GetBoltEndingOnSlot(const Slot* slot) const;
  // The bolt, if any, now belongs to whoever took it.
  void AddUsedBolt(const LightingBolt* bolt);
  // Removes the bolts that nobody took from the game.
  void Clear();

  std::vector<Handle<LightingBolt>> bolts;
};

}  // namespace rivetta::NXMatch3
