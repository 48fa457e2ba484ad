// Statistics on how each stage is played, as an asset for designers. The game ships and reads none.
#pragma once

#include <vector>

#include "engine/data/Fields.h"

namespace rivetta {

struct StagesAnalyticsDB {
  enum class PassedType { Passed, NotPassed };

  struct MovesData {
    PassedType passed = PassedType::Passed;
    int moves = 0;
    int games = 0;
    RIVETTA_FIELDS(passed, moves, games)
  };

  struct PlayedData {
    int timesPlayed = 0;
    int games = 0;
    RIVETTA_FIELDS(timesPlayed, games)
  };

  struct StageData {
    int stageIndex = 0;
    std::vector<MovesData> moves{};
    std::vector<PlayedData> playedData{};
    int usersStarted = 0;
    RIVETTA_FIELDS(stageIndex, moves, playedData, usersStarted)
  };

  std::vector<StageData> stages;
  RIVETTA_FIELDS(stages)

  // The first entry of the stage, or null. Good until an entry is added.
  StageData* GetStageData(int index);
  StageData& GetOrCreateStageData(int index);
};
RIVETTA_ENUM_NAMES(StagesAnalyticsDB::PassedType, Passed, NotPassed)

}  // namespace rivetta
