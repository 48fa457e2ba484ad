// Changes of a level's size that take everything on the board along.
#pragma once

#include <vector>

#include "match3/model/level/LevelDefinition.h"

namespace rivetta::NXMatch3 {

// Puts the cells of `copyFrom`, moved by `offset`, into the level; those that land outside are dropped.
// Generator setups, tutorial matches, buried elements and monsters move too, and stay wherever they land.
void CopyWithOffset(const std::vector<SlotDefinition>& copyFrom, LevelDefinition& level, IntVector2 offset);

// New cells are holes. False, with nothing changed, for a side below 1 or above maxLevelSide.
bool ResizeLevel(LevelDefinition& level, IntVector2 sizeAdd, IntVector2 offset);

}  // namespace rivetta::NXMatch3
