// Three layouts of a career: by groups, by stages with sub-stages, and by named stages.
#pragma once

#include "messages/Record.h"

namespace rivetta::ProtoModels {

// Stores progress in three career layouts that share no records with one another. CareerDAO goes
// from groups to their stages and game scores, CareerProgressDAO from stages to sub-stages with
// the score of each side, and CarrerDAO is a flat list of stages under a name. The first and last
// differ by one letter in their names, yet tag 1 holds groups in one and stages in the other, so
// the types cannot be exchanged.
struct GameScoreDAO {
  PROTO_RECORD(GameScoreDAO);
  PROTO_FIELD(1, int32_t, player1Pts);
  PROTO_FIELD(2, int32_t, player1Games);
  PROTO_FIELD(3, int32_t, player2Pts);
  PROTO_FIELD(4, int32_t, player2Games);
};

struct CareerGroupStageDAO {
  PROTO_RECORD(CareerGroupStageDAO);
  PROTO_FIELD(1, int32_t, timesPlayed);
  PROTO_FIELD(2, int32_t, stars);
};

struct CareerGroupDAO {
  PROTO_RECORD(CareerGroupDAO);
  PROTO_FIELD(1, int32_t, playedGames);
  PROTO_FIELD(2, int32_t, wonGames);
  PROTO_FIELD(3, int32_t, bestWonGames);
  PROTO_FIELD(4, int32_t, timesWon);
  // The wait is kept as a start and a length, with no field for its end or for whether it is over;
  // a reader has to work both out.
  PROTO_FIELD(5, int64_t, startWaitTime);
  PROTO_FIELD(6, int64_t, waitDuration);
  PROTO_FIELD(7, std::vector<GameScoreDAO>, scores);
  // A second list beside scores, as bestWonGames stands beside wonGames: clearing the current run
  // must leave these two alone if the best result is to survive.
  PROTO_FIELD(8, std::vector<GameScoreDAO>, bestScores);
  PROTO_FIELD(9, int32_t, id);
  PROTO_FIELD(10, bool, isActive);
  PROTO_FIELD(11, std::vector<CareerGroupStageDAO>, stages);
};

// A career by groups.
struct CareerDAO {
  PROTO_RECORD(CareerDAO);
  PROTO_FIELD(1, std::vector<CareerGroupDAO>, groups);
};

struct PlayerProgressScoreDAO {
  PROTO_RECORD(PlayerProgressScoreDAO);
  PROTO_FIELD(1, int32_t, playedGames);
  PROTO_FIELD(2, int32_t, wonGames);
  PROTO_FIELD(3, int32_t, maxBreak);
};

// A career by stages with sub-stages.
struct CareerProgressDAO {
  struct SubStage {
    // Travels only on its own.
    struct Score {
      PROTO_RECORD(Score);
      PROTO_FIELD(1, int32_t, score1);
      PROTO_FIELD(2, int32_t, score2);
    };

    PROTO_RECORD(SubStage);
    PROTO_FIELD(1, int32_t, playerScore);
    PROTO_FIELD(2, int32_t, opponentScore);
    // Only the first player has this detail; for the opponent the sub-stage keeps just
    // opponentScore. Optional, so check that it is present.
    PROTO_FIELD(3, std::optional<PlayerProgressScoreDAO>, p1Score);
  };

  struct Stage {
    PROTO_RECORD(Stage);
    PROTO_FIELD(1, std::vector<SubStage>, subStages);
    PROTO_FIELD(2, std::optional<std::string>, name);
    PROTO_FIELD(3, int32_t, playedGames);
    PROTO_FIELD(4, int32_t, wonGames);
    PROTO_FIELD(5, int64_t, lastPlayedTime);
    // Kept apart from wonGames, so resetting the current count does not lose the best one. Nothing
    // here raises it when wonGames passes it.
    PROTO_FIELD(6, int32_t, maxWonGames);
  };

  PROTO_RECORD(CareerProgressDAO);
  PROTO_FIELD(1, std::vector<Stage>, stageProgress);
};

struct CarrerStageDAO {
  PROTO_RECORD(CarrerStageDAO);
  PROTO_FIELD(1, std::optional<std::string>, name);
  PROTO_FIELD(2, int32_t, stars);
  PROTO_FIELD(3, int32_t, bestScore);
  PROTO_FIELD(4, int32_t, timesPlayed);
};

// A career by named stages.
struct CarrerDAO {
  PROTO_RECORD(CarrerDAO);
  PROTO_FIELD(1, std::vector<CarrerStageDAO>, stages);
  PROTO_FIELD(2, int32_t, flag);
  PROTO_FIELD(3, std::optional<std::string>, name);
};

}  // namespace rivetta::ProtoModels
