// The powerups among the two chips of a swipe, the pressed one first.
#pragma once

#include <algorithm>
#include <vector>

#include "match3/model/board/Slot.h"
#include "match3/model/chips/Chip.h"

namespace rivetta::NXMatch3 {

// Holds plain pointers without owning the chips, in the order they were added, so it is only good
// while those chips live. A swipe can leave it with no, one or two entries.
class MixClass {
 public:
  MixClass() = default;
  MixClass(const Slot& pressed, const Slot& partner) {
    TryAdd(pressed.chip());
    TryAdd(partner.chip());
  }

  // Only a powerup is taken.
  void TryAdd(Chip* chip) {
    if (chip && chip->isPowerup()) chips.push_back(chip);
  }
  void Clear() { chips.clear(); }

  int Count() const { return static_cast<int>(chips.size()); }
  int CountOfType(ChipType type) const {
    return static_cast<int>(std::ranges::count(chips, type, &Chip::chipType));
  }
  // The two types must differ: asking for Bomb twice would count a single bomb as two.
  int CountOfType(ChipType type1, ChipType type2) const { return CountOfType(type1) + CountOfType(type2); }

  Chip* GetChip(ChipType type) const { return First(type, true); }
  Chip* GetOtherChip(ChipType type) const { return First(type, false); }

 private:
  // With two bombs, GetChip(Bomb) gives the pressed one and GetOtherChip(Bomb) gives null, as
  // neither is of another type.
  Chip* First(ChipType type, bool isOfType) const {
    const auto found =
        std::ranges::find_if(chips, [=](Chip* chip) { return (chip->chipType == type) == isOfType; });
    return found != chips.end() ? *found : nullptr;
  }

  std::vector<Chip*> chips;
};

}  // namespace rivetta::NXMatch3
