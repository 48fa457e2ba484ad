// The board that the speeds of a level are measured on.
#pragma once

#include "support/TestBoard.h"

namespace rivetta::NXMatch3 {

// 9 x 9 cells of chips in five colours, with no obstacles, fed from the top row. The goal is `count` red
// and `count` blue chips within `moves`.
inline LevelDefinition Plain9x9(int moves, int count) {
  Rows rows(9, "? ? ? ? ? ? ? ? ?");
  rows.front() = "?+gen ?+gen ?+gen ?+gen ?+gen ?+gen ?+gen ?+gen ?+gen";
  LevelDefinition level = DrawLevel(rows);
  level.goals = {.movesCount = moves,
                 .goals = {Collect(ItemColor::Red, count), Collect(ItemColor::Blue, count)}};
  return level;
}

}  // namespace rivetta::NXMatch3
