// The path along which a new chip will fall, from its generator down to the first resting chip.
#pragma once

#include <vector>

#include "match3/model/ItemColor.h"

namespace rivetta::NXMatch3 {

class Chip;
class Slot;

struct StatsToBottom {
  int emptySpaces = 0;  // no rule counts them
  int movingChips = 0;
  int totalDepth = 0;  // not counting the cell of the resting chip
  Chip* firstChipBelow = nullptr;
  std::vector<Slot*> pathSlots;
  std::vector<ItemColor> availableColors;  // the refill's candidates, which Clear empties too

  void Clear();
  // Ends at a blocker, a resting chip, the last cell, or where the path meets itself.
  void Fill(Slot* firstSlot);
  void TryAddChip(Chip* chip);

  // Clamped to the path; null when the path is empty.
  Slot* GetPathSlot(int placesToGoDown) const;
  Slot* landingSlot() const { return GetPathSlot(totalDepth - movingChips - 1); }
};

}  // namespace rivetta::NXMatch3
