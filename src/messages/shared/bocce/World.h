// The balls and props of a bocce match.
#pragma once

#include "messages/Record.h"

namespace rivetta::NXBocce {

// Describes the physical side of a match: WorldState lists the balls and the props, built from the
// small vector and rotation records above it. Positions and rotations are optional, so one that is
// absent can be told from one at zero.
struct Vector2 {
  PROTO_EXTENSIBLE_RECORD(Vector2);
  PROTO_FIELD(1, float, x);
  PROTO_FIELD(2, float, y);
};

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
  PROTO_FIELD(4, float, k);
};

struct BallAndLevel {
  PROTO_EXTENSIBLE_RECORD(BallAndLevel);
  PROTO_FIELD(1, std::string, BallType);
  PROTO_FIELD(2, int32_t, BallLevel);
};

struct Ball {
  PROTO_EXTENSIBLE_RECORD(Ball);
  PROTO_FIELD(1, int32_t, Index);
  PROTO_FIELD(3, std::optional<Vector3>, Position);
  PROTO_FIELD(4, std::string, Player);
  PROTO_FIELD(5, bool, IsDestroyed);
  // Qualified because the field shares the name of its type.
  PROTO_FIELD(6, std::optional<NXBocce::BallAndLevel>, BallAndLevel);
};

// The part of a ball that a simulation changes. Nothing is compressed.
struct BallZip {
  PROTO_EXTENSIBLE_RECORD(BallZip);
  // Carries no Index, Player or BallAndLevel; whoever applies it must already hold the full Ball
  // and take those from there.
  PROTO_FIELD(1, std::optional<Vector3>, Position);
  PROTO_FIELD(2, bool, IsDestroyed);
};

struct Prop {
  PROTO_EXTENSIBLE_RECORD(Prop);
  PROTO_FIELD(1, int32_t, Index);
  PROTO_FIELD(3, std::optional<Vector3>, Position);
  PROTO_FIELD(4, std::optional<Quaternion>, Rotation);
  PROTO_FIELD(5, bool, IsDestroyed);
};

struct WorldState {
  PROTO_EXTENSIBLE_RECORD(WorldState);
  PROTO_FIELD(1, std::vector<Ball>, Balls);
  PROTO_FIELD(2, std::vector<Prop>, Props);
};

}  // namespace rivetta::NXBocce
