// Breaks, scores and the state of a snooker match in play.
#pragma once

#include "messages/Record.h"
#include "messages/shared/snooker/Table.h"
#include "messages/shared/snooker/Vectors.h"

namespace rivetta::ProtoModels::Snooker {

// Models a match from the inside out: balls potted in a turn, turns in a break, breaks in a
// player's Score, and the scores with the current shot in State. HitInfo takes in a break and the
// table as well, so a shot report can be read without the rest of the match. Players are named by
// server id throughout, so look a Score up by id and not by its place in the list.
struct PlayerBreak {
  struct PlayerTurn {
    struct PottedBall {
      PROTO_RECORD(PottedBall);
      PROTO_FIELD(1, int32_t, ballType);
    };

    PROTO_RECORD(PlayerTurn);
    PROTO_FIELD(1, std::vector<PottedBall>, pottedBalls);
    PROTO_FIELD(2, bool, isFreeBall);
    PROTO_FIELD(3, bool, isSnookered);
    PROTO_FIELD(4, int32_t, turnFinishReason);
    PROTO_FIELD(5, int32_t, turnNumber);
    PROTO_FIELD(6, std::optional<Vector3>, motionVelocity);
    PROTO_FIELD(7, std::optional<Vector3>, motionAngularVelocity);
    PROTO_FIELD(8, std::optional<Vector3>, playerTurnPosition);
  };

  PROTO_RECORD(PlayerBreak);
  PROTO_FIELD(1, std::vector<PlayerTurn>, turns);
  PROTO_FIELD(2, bool, isFoul);
  PROTO_FIELD(3, bool, isFoulWithoutScratch);
};

// The report of one shot, with the table and the break around it.
struct HitInfo {
  PROTO_RECORD(HitInfo);
  PROTO_FIELD(1, std::optional<BoardState>, stateAtStart);
  PROTO_FIELD(2, std::optional<PlayerBreak>, playerBreak);
  // A second table and break, apart from the pair above. Each of the four is optional by itself,
  // so having one does not promise its partner.
  PROTO_FIELD(3, std::optional<BoardState>, stateMissed);
  PROTO_FIELD(4, std::optional<PlayerBreak>, breakMissed);
  PROTO_FIELD(5, int32_t, playerThatHitServerId);
  PROTO_FIELD(6, float, additionalTime);
  PROTO_FIELD(7, float, spentTime);
  PROTO_FIELD(8, bool, isReplayingMiss);
  PROTO_FIELD(9, bool, isMoving);
  PROTO_FIELD(10, bool, inGame);
  PROTO_FIELD(11, bool, isTimeout);
  // This flag and isSnookered also appear in PlayerTurn as separate copies, so set both places
  // when recording a turn.
  PROTO_FIELD(12, bool, isFreeBall);
  PROTO_FIELD(13, bool, isSnookered);
  PROTO_FIELD(14, std::optional<StartTurnParams>, startTurnParams);
  PROTO_FIELD(15, int32_t, turnNumber);
  PROTO_FIELD(16, std::optional<std::string>, id);
  PROTO_FIELD(17, std::optional<HitBallParams>, hitBallParams);
  PROTO_FIELD(18, std::optional<GameStateCommands>, commands);
  PROTO_FIELD(19, int32_t, playerThatWonServerId);
  PROTO_FIELD(20, int32_t, continueFromPointOption);
};

// One player's points and breaks.
struct Score {
  PROTO_RECORD(Score);
  // Stored, not summed from the breaks. In snooker a red and then the black make 1 + 7 = 8, yet
  // adding that break to the list leaves this number unchanged.
  PROTO_FIELD(1, int32_t, points);
  PROTO_FIELD(2, std::vector<PlayerBreak>, playerBreaks);
  PROTO_FIELD(3, int32_t, playerServerId);
};

// The whole match.
struct State {
  PROTO_RECORD(State);
  PROTO_FIELD(1, int32_t, version);
  PROTO_FIELD(2, int32_t, activePlayerServerId);
  PROTO_FIELD(3, std::vector<Score>, scores);
  PROTO_FIELD(4, std::optional<HitInfo>, currentHit);
  PROTO_FIELD(5, int32_t, gameNum);
};

}  // namespace rivetta::ProtoModels::Snooker
