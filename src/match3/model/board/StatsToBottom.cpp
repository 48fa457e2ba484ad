/*
 * Follows the gravity links from one cell to the next and measures the column that a new chip will
 * fall through.
 */
#include "match3/model/board/StatsToBottom.h"

#include <algorithm>

#include "match3/model/board/Slot.h"
#include "match3/model/chips/Chip.h"

namespace rivetta::NXMatch3 {

void StatsToBottom::Clear() {
  emptySpaces = 0;
  movingChips = 0;
  totalDepth = 0;
  firstChipBelow = nullptr;
  pathSlots.clear();
  availableColors.clear();
}

void StatsToBottom::Fill(Slot* firstSlot) {
  Clear();
  for (Slot* slot = firstSlot; slot; slot = slot->NextSlotToPushToWithoutSandflow()) {
    if (slot->isBlockForGravity() || std::ranges::count(pathSlots, slot) > 0) return;
    pathSlots.push_back(slot);

    Chip* chip = slot->chip();
    TryAddChip(chip);
    if (chip && !chip->isMoving()) return;
    // Two empty cells, a moving chip, an empty cell and a resting chip give a totalDepth of 4 and
    // 1 moving chip, so landingSlot takes index 2, one before the cell that the moving chip will
    // fill.
    ++totalDepth;
    if (chip) ++movingChips;
  }
}

void StatsToBottom::TryAddChip(Chip* chip) {
  if (!firstChipBelow) firstChipBelow = chip;
}

Slot* StatsToBottom::GetPathSlot(int placesToGoDown) const {
  if (pathSlots.empty()) return nullptr;
  return pathSlots[std::clamp(placesToGoDown, 0, static_cast<int>(pathSlots.size()) - 1)];
}

}  // namespace rivetta::NXMatch3
