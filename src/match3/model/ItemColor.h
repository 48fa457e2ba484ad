// The colour of a chip, or a marker where no ordinary colour applies. Levels store these values.
#pragma once

#include "engine/data/Fields.h"

namespace rivetta::NXMatch3 {

enum class ItemColor {
  Red,
  Green,
  Blue,
  Yellow,
  Purple,
  Orange,
  AdditionalElement,
  Turqoise,
  Brown,
  Magenta,
  Gray,
  Unknown = 100,      // none chosen
  Uncolored = 101,    // in goal and display keys, every kind that has no colour
  Universal = 102,    // reserved
  AnyColor = 103,     // in goals, the wildcard
  RandomColor = 104,  // in levels, left to the board colouring
};
RIVETTA_ENUM_NAMES(ItemColor, Red, Green, Blue, Yellow, Purple, Orange, AdditionalElement, Turqoise, Brown,
                   Magenta, Gray, Unknown, Uncolored, Universal, AnyColor, RandomColor)

constexpr int ordinaryColorCount = static_cast<int>(ItemColor::Gray) + 1;
// Red to Purple: what a board uses when it is given no colours.
constexpr int usualColorCount = 5;

constexpr bool IsOrdinaryColor(ItemColor color) {
  return color >= ItemColor::Red && color <= ItemColor::Gray;
}

}  // namespace rivetta::NXMatch3
