// The balls on a snooker table, the start of a turn and the shot played in it.
#pragma once

#include "messages/Record.h"
#include "messages/shared/snooker/Vectors.h"

namespace rivetta::ProtoModels::Snooker {

// Carries the table with the plain vectors, unlike the recorded RecMatch::TableState, which uses
// the Internal set.
struct BoardState {
  // Has no index, unlike RecMatch::BallState, so a ball is known only by its place in the list.
  // Sender and receiver must keep the same order, and a ball out of the game needs its entry to
  // stay, or the later ones shift.
  struct BallState {
    PROTO_RECORD(BallState);
    PROTO_FIELD(1, std::optional<Vector3>, position);
    PROTO_FIELD(2, std::optional<Vector4>, rotation);
    PROTO_FIELD(3, bool, isInGame);
  };

  PROTO_RECORD(BoardState);
  PROTO_FIELD(1, std::vector<BallState>, state);
  PROTO_FIELD(2, int32_t, score);
};

// Describes the shot by the cue ball's place and its new velocities, not by the cue's power and
// angle as the recorded shot does.
struct HitBallParams {
  PROTO_RECORD(HitBallParams);
  PROTO_FIELD(1, std::optional<Vector3>, cueBallPosition);
  PROTO_FIELD(2, std::optional<Vector4>, cueBallRotation);
  PROTO_FIELD(3, std::optional<Vector3>, newVelocity);
  PROTO_FIELD(4, std::optional<Vector3>, newAngularVelocity);
};

struct StartTurnParams {
  PROTO_RECORD(StartTurnParams);
  PROTO_FIELD(1, int32_t, playerTag);
  PROTO_FIELD(2, bool, canMoveCueBall);
  PROTO_FIELD(3, bool, isFirstBreak);
  PROTO_FIELD(4, int32_t, boundsType);
  PROTO_FIELD(5, bool, canPutBallsBack);
  PROTO_FIELD(6, bool, adjustStartAim);
  PROTO_FIELD(7, std::optional<Vector3>, aimDirection);
};

struct GameStateCommand {
  PROTO_RECORD(GameStateCommand);
  PROTO_FIELD(1, int32_t, commandType);
  PROTO_FIELD(2, std::optional<std::string>, id);
  PROTO_FIELD(3, bool, isExecuted);
};

// Wraps the list in a record, since a bare repeated field can't be a message of its own.
struct GameStateCommands {
  PROTO_RECORD(GameStateCommands);
  PROTO_FIELD(1, std::vector<GameStateCommand>, commands);
};

}  // namespace rivetta::ProtoModels::Snooker
