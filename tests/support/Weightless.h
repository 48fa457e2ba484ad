// Test boards on which nothing falls, so that the picture afterwards shows exactly what was hit.
#pragma once

#include "support/TestBoard.h"

namespace rivetta::NXMatch3 {

inline LevelDefinition Weightless(const Rows& rows) {
  LevelDefinition level = DrawLevel(rows);
  for (SlotDefinition& cell : level.slots) cell.gravitySettings.down = false;
  return level;
}

}  // namespace rivetta::NXMatch3
