// Decides when a generator may release one of the level's extra falling pickups.
//
// They come strictly in the level's order, and each replaces a collected pickup of the generator's
// tag.
#pragma once

#include <vector>

#include "match3/model/level/ExtraFallingElements.h"

namespace rivetta::NXMatch3 {

class Chip;
class Slot;

class ExtraFallingChips {
 public:
  void Init(const ExtraFallingElements& levelSetup) { setup = levelSetup; }

  bool ShouldGenerateExtraFallingChip(const Slot* slot) const;
  void OnExtraFallingChipGenerated(const Slot* slot);
  void OnFallingElementPickup(const Chip* chip);

  int generatedFallingChips() const { return static_cast<int>(createdList.size()); }
  int GeneratedFallingChipsForTag(int chipTag) const;
  int PickedUpChipsForTag(int chipTag) const;
  // How many chips the cell had made at its latest release; -1 before the first.
  int LastSlotCreatedChipsNum(const Slot* slot) const;

  ExtraFallingElements setup;

 private:
  struct FallingChipCreation {
    const Slot* slot;
    int userMovesCount;
    int slotCreatedChipsNum;
    int chipTag;
  };

  struct FallingChipPickup {
    int chipTag;
  };

  std::vector<FallingChipCreation> createdList;
  std::vector<FallingChipPickup> pickedUpList;
};

}  // namespace rivetta::NXMatch3
