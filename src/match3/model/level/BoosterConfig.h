// A booster chosen before a stage, and the powerup that it becomes on the board.
#pragma once

#include "engine/data/Fields.h"
#include "match3/model/ChipType.h"

namespace rivetta::ProtoModels {
enum class BoosterType;
}

namespace rivetta::NXMatch3 {

// Not the numbers of the saved record: see BoosterToProtoType.
enum class BoosterType { BombBooster, DiscoBooster, VerticalRocketBooster, SeekingMissle };
RIVETTA_ENUM_NAMES(BoosterType, BombBooster, DiscoBooster, VerticalRocketBooster, SeekingMissle)

struct BoosterConfig {
  BoosterType boosterType = BoosterType::BombBooster;
  RIVETTA_FIELDS(boosterType)

  ChipType chipType() const { return BoosterToChipType(boosterType); }

  static ChipType BoosterToChipType(BoosterType type);
  // The saved record knows no missile, and stores it as a rocket.
  static ProtoModels::BoosterType BoosterToProtoType(BoosterType type);

  bool operator==(const BoosterConfig&) const = default;
};

}  // namespace rivetta::NXMatch3
