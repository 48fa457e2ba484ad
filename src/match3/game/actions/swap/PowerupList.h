// Sorts the chips of a swap into powerups and colour chips, and tells what kind of move they make.
// It does not keep them alive.
#pragma once

#include <vector>

#include "match3/model/ChipType.h"
#include "match3/model/ItemColor.h"

namespace rivetta::NXMatch3 {

class Chip;

class PowerupList {
 public:
  // Null, and chips that are of neither kind, are left out.
  void Add(Chip* chip);

  bool isMixingPowerups() const { return powerupList.size() > 1; }
  bool isMixingDiscoBallWithColorElement() const;
  bool isContainingSingleActivateablePowerup() const;
  bool isActivatingPowerup() const;

  Chip* FirstPowerup() const { return powerupList.empty() ? nullptr : powerupList.front(); }
  ItemColor mixingColor() const;

  int CountChipType(ChipType type) const { return CountChipTypes(type, type); }
  int CountChipTypes(ChipType type, ChipType orType) const;
  Chip* PowerupOfType(ChipType type) const;
  Chip* OtherPowerup(ChipType thanType) const;

  std::vector<Chip*> powerupList;
  std::vector<Chip*> coloredChips;
};

}  // namespace rivetta::NXMatch3
