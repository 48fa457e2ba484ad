/*
 * Holds handles to bolts and skips the empty ones when it searches or clears. Whoever takes a bolt
 * has to report it through AddUsedBolt before Clear, which removes every bolt still listed from
 * the game.
 */
#include "match3/model/obstacles/lights/BoltCollection.h"

#include <algorithm>

#include "match3/model/board/Slot.h"
#include "match3/view/effects/LightingBolt.h"

namespace rivetta::NXMatch3 {

LightingBolt* BoltCollection::GetBoltEndingOnSlot(const Slot* slot) const {
  for (LightingBolt* bolt : bolts) {
    if (bolt && bolt->endSlot == slot) return bolt;
  }
  return nullptr;
}

void BoltCollection::AddUsedBolt(const LightingBolt* bolt) {
  if (bolt) std::erase_if(bolts, [&](const LightingBolt* listed) { return listed == bolt; });
}

void BoltCollection::Clear() {
  for (LightingBolt* bolt : bolts) {
    if (bolt) bolt->RemoveFromGame();
  }
}

}  // namespace rivetta::NXMatch3
