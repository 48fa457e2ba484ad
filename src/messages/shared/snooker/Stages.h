// Snooker stages, their opponents and the conditions that unlock them.
#pragma once

#include "messages/Record.h"

namespace rivetta::ProtoModels::Snooker {

// Splits a stage into its identity and an optional block of game parameters, so a stage can exist
// by name and version alone.
struct StageDefinition {
  // Holds a name and not the opponent, so whoever reads it has to look the opponent up, and
  // renaming an opponent breaks the link.
  struct AIPlayerRef {
    PROTO_EXTENSIBLE_RECORD(AIPlayerRef);
    PROTO_FIELD(1, std::string, name);
  };

  struct GameParameters {
    PROTO_EXTENSIBLE_RECORD(GameParameters);
    PROTO_FIELD(1, int32_t, stageType);
    PROTO_FIELD(2, int32_t, energyRequired);
    PROTO_FIELD(3, int32_t, rewindCost);
    PROTO_FIELD(4, int32_t, playerStarsCount);
    PROTO_FIELD(5, std::optional<AIPlayerRef>, aiPlayer);
    PROTO_FIELD(6, int32_t, arenaIndex);
    PROTO_FIELD(7, bool, usePlayerExtendedPos);
    // This flag and isSuperElite are stored independently, so the record itself allows any
    // combination of the two.
    PROTO_FIELD(8, bool, isElite);
    PROTO_FIELD(9, int32_t, numShotsBeforeSuperelite);
    PROTO_FIELD(10, bool, isSuperElite);
  };

  PROTO_EXTENSIBLE_RECORD(StageDefinition);
  PROTO_FIELD(1, std::string, name);
  PROTO_FIELD(2, std::optional<GameParameters>, gameParameters);
  PROTO_FIELD(3, int32_t, creationVersion);
};

// The two percent fields are plain floats, and the record does not fix whether a half is 0.5 or
// 50. Check the code that reads them before writing values.
struct StageOpponent {
  PROTO_EXTENSIBLE_RECORD(StageOpponent);
  PROTO_FIELD(1, std::string, opponentName);
  PROTO_FIELD(2, int32_t, ballSelectionType);
  PROTO_FIELD(3, float, pointsPercent);
  PROTO_FIELD(4, float, maxRedsPercent);
  PROTO_FIELD(5, float, colorsPreference);
  PROTO_FIELD(6, float, secondsPerShot);
  PROTO_FIELD(7, int32_t, straightPoolBalls);
};

// One flat record serves all kinds of lock, told apart by lockType. The other fields have no empty
// state, so a 0 in one of them does not by itself show that it is unused.
struct LockCondition {
  PROTO_EXTENSIBLE_RECORD(LockCondition);
  PROTO_FIELD(1, int32_t, lockType);
  PROTO_FIELD(2, int32_t, numStarsToUnlock);
  PROTO_FIELD(3, int32_t, stageIndex);
  PROTO_FIELD(4, std::string, cueManufacturerName);
  PROTO_FIELD(5, std::string, cueSectionName);
  PROTO_FIELD(6, int32_t, levelToUnlock);
  PROTO_FIELD(7, std::vector<std::string>, achievementsToUnlock);
  PROTO_FIELD(8, int32_t, roomType);
  PROTO_FIELD(9, int32_t, playsInRoomType);
  PROTO_FIELD(10, int32_t, cuesToUnlock);
};

// One weighted choice. Nothing in a single entry makes the probabilities of a set add up to 1.
struct TaskProbability {
  PROTO_EXTENSIBLE_RECORD(TaskProbability);
  PROTO_FIELD(1, float, probability);
  PROTO_FIELD(2, int32_t, typeInt);
};

}  // namespace rivetta::ProtoModels::Snooker
