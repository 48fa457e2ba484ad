// The key of a kind of item that a goal can ask for. Only plain chips and monsters are told apart by
// colour, and for them AnyColor on either side matches every colour.
#pragma once

#include "match3/model/ChipType.h"
#include "match3/model/ItemColor.h"

namespace rivetta::NXMatch3 {

struct ChipTypeDef {
  ChipType chipType = ChipType::Chip;
  ItemColor itemColor = ItemColor::Uncolored;

  static constexpr bool HasColor(ChipType type) {
    return type == ChipType::Chip || type == ChipType::MonsterBlocker;
  }
  static constexpr ChipTypeDef Create(ChipType type, ItemColor color) {
    return {type, HasColor(type) ? color : ItemColor::Uncolored};
  }
  static constexpr bool IsColorCompatible(ItemColor a, ItemColor b) {
    return a == b || a == ItemColor::AnyColor || b == ItemColor::AnyColor;
  }

  constexpr bool IsEqual(ChipTypeDef other) const {
    return chipType == other.chipType &&
           (!HasColor(chipType) || IsColorCompatible(itemColor, other.itemColor));
  }
};

}  // namespace rivetta::NXMatch3
