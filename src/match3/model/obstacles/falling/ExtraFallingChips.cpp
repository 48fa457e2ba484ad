/*
 * Keeps a log of releases and a log of pickups, and works out from them whether a generator may
 * release its next extra pickup. The number of releases over all tags is also the index of the
 * next entry in the level's list, so a release that goes unreported, or is reported twice, shifts
 * the order for every generator.
 */
#include "match3/model/obstacles/falling/ExtraFallingChips.h"

#include <algorithm>

#include "match3/model/board/Match3Board.h"
#include "match3/model/board/Slot.h"
#include "match3/model/chips/Chip.h"

namespace rivetta::NXMatch3 {

bool ExtraFallingChips::ShouldGenerateExtraFallingChip(const Slot* slot) const {
  const int tag = slot->generatorSettings.chipTag;
  if (PickedUpChipsForTag(tag) <= GeneratedFallingChipsForTag(tag)) return false;
  if (createdList.size() >= setup.fallingElementsList.size()) return false;

  const auto& next = setup.fallingElementsList[createdList.size()];
  // Before the cell's first release the last count is -1, so a minimum of 3 is met at 2 created
  // chips. After a release at 10 chips it is met at 13.
  return slot->board().userMovesCount >= next.minMovesBeforeActive &&
         slot->createdChips - LastSlotCreatedChipsNum(slot) >= next.minCreatedChipsBeforeReactivate;
}

void ExtraFallingChips::OnExtraFallingChipGenerated(const Slot* slot) {
  createdList.push_back(
      {slot, slot->board().userMovesCount, slot->createdChips, slot->generatorSettings.chipTag});
}

void ExtraFallingChips::OnFallingElementPickup(const Chip* chip) { pickedUpList.push_back({chip->chipTag}); }

int ExtraFallingChips::GeneratedFallingChipsForTag(int chipTag) const {
  return static_cast<int>(std::ranges::count(createdList, chipTag, &FallingChipCreation::chipTag));
}

int ExtraFallingChips::PickedUpChipsForTag(int chipTag) const {
  return static_cast<int>(std::ranges::count(pickedUpList, chipTag, &FallingChipPickup::chipTag));
}

int ExtraFallingChips::LastSlotCreatedChipsNum(const Slot* slot) const {
  int last = -1;
  for (const FallingChipCreation& creation : createdList) {
    if (creation.slot == slot) last = std::max(last, creation.slotCreatedChipsNum);
  }
  return last;
}

}  // namespace rivetta::NXMatch3
