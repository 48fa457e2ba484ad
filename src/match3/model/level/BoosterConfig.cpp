/*
 * Translates a chosen booster into the chip placed on the board and into its value in the saved
 * record.
 */
#include "match3/model/level/BoosterConfig.h"

#include "messages/save/Match3Stages.h"

namespace rivetta::NXMatch3 {

ChipType BoosterConfig::BoosterToChipType(BoosterType type) {
  switch (type) {
    case BoosterType::BombBooster: return ChipType::Bomb;
    case BoosterType::DiscoBooster: return ChipType::DiscoBall;
    case BoosterType::SeekingMissle: return ChipType::SeekingMissle;
    // Also catches a type added to the enum without a case here, which would become a rocket
    // without warning.
    default: return ChipType::VerticalRocket;
  }
}

ProtoModels::BoosterType BoosterConfig::BoosterToProtoType(BoosterType type) {
  switch (type) {
    case BoosterType::BombBooster: return ProtoModels::BoosterType::BombBooster;
    case BoosterType::DiscoBooster: return ProtoModels::BoosterType::DiscoBooster;
    default: return ProtoModels::BoosterType::VericalRocketBooster;
  }
}

}  // namespace rivetta::NXMatch3
