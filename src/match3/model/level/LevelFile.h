// Levels as files. A file holds the fields of LevelDefinition, less those at their default. In place
// of the long list of `slots` and the `size`, a hand-written file may draw its board, top row first:
//
//   "board": ["R . . _",
//             ". b2 . ."],
//   "legend": {"b2": {"boxLevel": 2}}
//
// Cells are separated by spaces. `_` is a hole, `.` a random chip, and R G B Y P O are chips of those
// colours. Any other cell is one of these or a name from the legend, or several joined by `+`
// ("R+b2"); each lays its fields over the cell. The legend's entry "*", if any, is laid over every
// playing cell first, and "top" over the highest playing cell of each column.
#pragma once

#include <string>
#include <string_view>

#include "engine/data/Json.h"
#include "match3/model/level/LevelDefinition.h"

namespace rivetta::NXMatch3 {

inline constexpr int maxLevelSide = 32;

// Throws a DataError that names file, field and reason for a level that could not be played safely.
// What is read has all its cells, numbered.
LevelDefinition ReadLevel(const Json& json, std::string_view file);
LevelDefinition ParseLevel(std::string_view text, std::string_view file);

// With a list of slots, which ReadLevel reads back to an equal level.
Json WriteLevel(const LevelDefinition& level);

// The checks of ReadLevel, for a level that came by another way.
void ValidateLevel(const LevelDefinition& level, std::string_view file);
// Those of them that a level still being made must pass too: all but whether it has cells to play on and
// whether its goals can be met, and whether its elements lie on the board, which resizing can push them off.
void ValidateUnfinishedLevel(const LevelDefinition& level, std::string_view file);

}  // namespace rivetta::NXMatch3
