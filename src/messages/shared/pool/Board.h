// The table, score and commands of an online pool game.
#pragma once

#include "messages/Record.h"

namespace rivetta::ProtoModels::PoolGameTypeOnlineSerialization {

// Describes the table of an online pool game as balls with position and rotation, the score as a
// list of shots beside points by player, and commands as a type with an id. The vector and
// quaternion also serve the turn and shot records of the same namespace. This vector is a
// different type from the one in the shot reviews, though its fields match.
struct Vector3 {
  PROTO_EXTENSIBLE_RECORD(Vector3);
  PROTO_FIELD(1, float, x);
  PROTO_FIELD(2, float, y);
  PROTO_FIELD(3, float, z);
};

struct Quaternion {
  PROTO_EXTENSIBLE_RECORD(Quaternion);
  PROTO_FIELD(1, float, x);
  PROTO_FIELD(2, float, y);
  PROTO_FIELD(3, float, z);
  // The scalar part comes last: (0, 0, 0, 1) is no rotation, while four zeros is not a valid
  // rotation.
  PROTO_FIELD(4, float, w);
};

struct BoardState {
  struct BallState {
    PROTO_EXTENSIBLE_RECORD(BallState);
    // Carried with each ball, so a reader needn't rely on the place in the list.
    PROTO_FIELD(1, int32_t, ballIndex);
    PROTO_FIELD(2, int32_t, ballType);
    PROTO_FIELD(3, std::optional<Vector3>, position);
    PROTO_FIELD(4, std::optional<Quaternion>, rotation);
    PROTO_FIELD(5, bool, isInGame);
  };

  PROTO_EXTENSIBLE_RECORD(BoardState);
  PROTO_FIELD(1, std::vector<BallState>, state);
};

struct GameScore {
  struct PottedBallDescriptor {
    PROTO_EXTENSIBLE_RECORD(PottedBallDescriptor);
    PROTO_FIELD(1, int32_t, pottedType);
  };

  struct PlayerScore {
    PROTO_EXTENSIBLE_RECORD(PlayerScore);
    PROTO_FIELD(1, int32_t, points);
  };

  struct PlayerShot {
    PROTO_EXTENSIBLE_RECORD(PlayerShot);
    PROTO_FIELD(1, int32_t, playerIndexServerId);
    PROTO_FIELD(2, bool, isFoul);
    PROTO_FIELD(3, bool, isTimeout);
    // A list, since one shot can pot several balls; empty means none.
    PROTO_FIELD(4, std::vector<PottedBallDescriptor>, potted);
    PROTO_FIELD(5, bool, isSnookered);
    PROTO_FIELD(6, bool, isFreeBall);
    PROTO_FIELD(7, bool, isPutBallsBack);
  };

  PROTO_EXTENSIBLE_RECORD(GameScore);
  PROTO_FIELD(1, std::vector<PlayerShot>, playerShots);
  PROTO_FIELD(2, std::vector<PlayerScore>, playerScores);
};

struct Command {
  PROTO_EXTENSIBLE_RECORD(Command);
  PROTO_FIELD(1, int32_t, type);
  PROTO_FIELD(2, std::string, commandId);
};

}  // namespace rivetta::ProtoModels::PoolGameTypeOnlineSerialization
