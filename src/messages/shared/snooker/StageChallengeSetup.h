// The rules, rewards and locks of one challenge in a snooker stage.
#pragma once

#include "messages/Record.h"

namespace rivetta::ProtoModels::Snooker {

// Keeps a challenge's conditions, rewards and locks in one flat record, with choices stored as
// integers, so their meaning rests on enums that must keep their values.
struct StageChallengeSetup {
  struct PlayerSkillBonus {
    PROTO_EXTENSIBLE_RECORD(PlayerSkillBonus);
    PROTO_FIELD(1, int32_t, property);
    PROTO_FIELD(2, float, addValue);
  };

  PROTO_EXTENSIBLE_RECORD(StageChallengeSetup);
  PROTO_FIELD(1, std::string, name);
  PROTO_FIELD(2, int32_t, type);
  PROTO_FIELD(3, std::vector<int32_t>, classifiers);
  PROTO_FIELD(4, std::vector<int32_t>, okBallsToPotWithReds);
  PROTO_FIELD(5, int32_t, allowedPocketType);
  PROTO_FIELD(6, int32_t, ballsPocketRestrictions);
  // A switch of its own, so that a ballCount of 0 need not double as a sign that balls are not
  // counted.
  PROTO_FIELD(7, bool, countBalls);
  PROTO_FIELD(8, int32_t, ballCount);
  // 32-bit, while the cash totals in RoomIntroMessage are 64-bit, so widen before adding many of
  // these up.
  PROTO_FIELD(9, int32_t, cashWon);
  PROTO_FIELD(10, int32_t, experience);
  PROTO_FIELD(11, int32_t, coinsWon);
  PROTO_FIELD(12, int32_t, energyDrinkWon);
  PROTO_FIELD(13, int32_t, needWinCount);
  PROTO_FIELD(14, std::vector<PlayerSkillBonus>, skillBonuses);
  PROTO_FIELD(15, int32_t, cardsWon);
  PROTO_FIELD(16, int32_t, boxesWon);
  PROTO_FIELD(17, int32_t, cuesWon);
  PROTO_FIELD(18, std::string, cueName);
  PROTO_FIELD(19, int32_t, lootboxType);
  PROTO_FIELD(20, int32_t, lootboxSubtype);
  // The two locks are independent, each with its flag followed by its value, so both can be set at
  // once.
  PROTO_FIELD(21, bool, lockToCueType);
  PROTO_FIELD(22, int32_t, lockCardType);
  PROTO_FIELD(23, bool, lockToCue);
  PROTO_FIELD(24, std::string, lockCueName);
};

}  // namespace rivetta::ProtoModels::Snooker
