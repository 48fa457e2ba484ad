// The turns and the state of an online pool game. Server ids default to -1, meaning nobody, so 0 is
// written.
#pragma once

#include "messages/Record.h"
#include "messages/shared/pool/Board.h"

namespace rivetta::ProtoModels::PoolGameTypeOnlineSerialization {

// Describes a pool game as the start of a turn, the shot played in it and the whole game around
// them. The start holds the table and the conditions the player faces; the shot holds the cue
// ball's place and the motion given to it. Both are optional wherever they are embedded, so a turn
// that has begun without a shot can be told from one that has been played.
struct StartTurnParams {
  PROTO_EXTENSIBLE_RECORD(StartTurnParams);
  PROTO_FIELD(1, int32_t, activePlayerServerId, -1);
  // Optional, so no table sent differs from a table with an empty ball list.
  PROTO_FIELD(2, std::optional<BoardState>, stateAtTurnStart);
  PROTO_FIELD(3, int32_t, continueOption);
  PROTO_FIELD(4, std::string, foulReason);
  PROTO_FIELD(5, bool, didNominateBallTypeInThisTurn);
  // The default is 2, so an absent field reads as 2, and a 0 has to be written out to arrive as 0.
  PROTO_FIELD(6, int32_t, repositionType, 2);
  PROTO_FIELD(7, bool, isNominationNeeded);
  PROTO_FIELD(8, int32_t, ballOnType);
  PROTO_FIELD(9, bool, isFreeBall);
  PROTO_FIELD(10, std::vector<int32_t>, touchingBallsIndexes);
  PROTO_FIELD(11, bool, isSnookered);
  PROTO_FIELD(12, bool, canPutBallsBack);
  PROTO_FIELD(13, bool, isReplayingAShot);
  PROTO_FIELD(14, bool, adjustAiming);
  PROTO_FIELD(15, float, aimingAngle);
  PROTO_FIELD(16, std::optional<Vector3>, aimingSpin);
  PROTO_FIELD(17, std::optional<Vector3>, aimingCuePosition);
  PROTO_FIELD(18, int32_t, putBallsBackCount);
};

struct HitBallParams {
  PROTO_EXTENSIBLE_RECORD(HitBallParams);
  PROTO_FIELD(1, int32_t, playerThatHitServerId, -1);
  PROTO_FIELD(2, std::optional<Vector3>, cueBallPosition);
  PROTO_FIELD(3, std::optional<Quaternion>, cueBallRotation);
  PROTO_FIELD(4, std::optional<Vector3>, newVelocity);
  PROTO_FIELD(5, std::optional<Vector3>, newAngularVelocity);
  PROTO_FIELD(6, bool, useIntegrateSym);
  PROTO_FIELD(7, float, symDeltaTime);
  PROTO_FIELD(8, float, integrateDeltaTime);
  PROTO_FIELD(9, float, angle);
  PROTO_FIELD(10, float, normPower);
  PROTO_FIELD(11, std::optional<Vector3>, spin);
  PROTO_FIELD(12, float, verticalAngle);
  // Has no default of its own, unlike the server ids, so an absent value reads as 0 and not as -1.
  PROTO_FIELD(13, int32_t, nominatedPocket);
};

// The start of a turn and the shot played in it.
struct TurnGameState {
  PROTO_EXTENSIBLE_RECORD(TurnGameState);
  PROTO_FIELD(1, std::optional<StartTurnParams>, startTurnParams);
  PROTO_FIELD(2, std::optional<HitBallParams>, hitBallParams);
  // Says outright whether the turn is set; the two parts above can't, since either may be absent.
  PROTO_FIELD(3, bool, isDefined);
};

// The whole game.
struct PoolGameState {
  PROTO_EXTENSIBLE_RECORD(PoolGameState);
  PROTO_FIELD(1, std::optional<StartTurnParams>, startTurnParams);
  PROTO_FIELD(2, std::optional<HitBallParams>, hitBallParams);
  PROTO_FIELD(3, std::vector<Command>, commands);
  PROTO_FIELD(4, std::string, stateTurnId);
  // Test for -1 to find a game without a winner; 0 is a possible server id.
  PROTO_FIELD(5, int32_t, playerTagThatWonServerId, -1);
  PROTO_FIELD(6, int32_t, playerIndexThatHasStripesServerId, -1);
  PROTO_FIELD(7, int32_t, turnNumber);
  PROTO_FIELD(8, std::optional<GameScore>, gameScore);
  // Has a start and a shot of its own, so a second turn can be kept without overwriting the
  // current pair above.
  PROTO_FIELD(9, std::optional<TurnGameState>, putBallsBackState);
  // Kept apart from playerTagThatWonServerId, so one can be set while the other is still -1.
  PROTO_FIELD(10, int32_t, playerTagThatWonByScoreServerId, -1);
};

}  // namespace rivetta::ProtoModels::PoolGameTypeOnlineSerialization
