// What a level asks of the player: items to collect, within a number of moves.
#pragma once

#include <vector>

#include "engine/data/Fields.h"
#include "match3/model/goals/ChipTypeDef.h"

namespace rivetta::NXMatch3 {

enum class GoalType { CollectItems };
RIVETTA_ENUM_NAMES(GoalType, CollectItems)

struct GoalConfig {
  GoalType goalType = GoalType::CollectItems;
  ChipType chipType = ChipType::Chip;
  ItemColor itemColor = ItemColor::Red;
  int collectCount = 0;  // below 1: all that the board starts with
  RIVETTA_FIELDS(goalType, chipType, itemColor, collectCount)

  bool isCollectAllPresentAtStart() const { return collectCount < 1; }
  ChipTypeDef chipTypeDef() const { return ChipTypeDef::Create(chipType, itemColor); }

  // Whether the two show as one goal when a stage has several boards.
  bool IsCompatible(const GoalConfig& other) const {
    return goalType == other.goalType && chipType == other.chipType &&
           (chipType != ChipType::Chip || itemColor == other.itemColor);
  }
  bool operator==(const GoalConfig&) const = default;
};

struct GoalsDefinition {
  int movesCount = 0;
  std::vector<GoalConfig> goals;
  RIVETTA_FIELDS(movesCount, goals)

  bool operator==(const GoalsDefinition&) const = default;
};

}  // namespace rivetta::NXMatch3
