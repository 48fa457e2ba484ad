// Levels that no designer would make: every element, thrown together at random. They need not be
// winnable, only safe to play. The same seed gives the same level.
#pragma once

#include "match3/model/level/LevelDefinition.h"

namespace rivetta::NXMatch3 {

LevelDefinition RandomLevel(int seed);

}  // namespace rivetta::NXMatch3
