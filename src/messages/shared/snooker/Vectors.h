// Vectors and bodies of the snooker records. The two sets of vectors share one wire form: plain records
// nest the plain set, extensible records the Internal set.
#pragma once

#include "messages/Record.h"

namespace rivetta::ProtoModels::Snooker {

struct Vector2 {
  PROTO_RECORD(Vector2);
  PROTO_FIELD(1, float, x);
  PROTO_FIELD(2, float, y);
};

struct InternalVector2 {
  PROTO_EXTENSIBLE_RECORD(InternalVector2);
  PROTO_FIELD(1, float, x);
  PROTO_FIELD(2, float, y);
};

struct Vector3 {
  PROTO_RECORD(Vector3);
  PROTO_FIELD(1, float, x);
  PROTO_FIELD(2, float, y);
  PROTO_FIELD(3, float, z);
};

struct InternalVector3 {
  PROTO_EXTENSIBLE_RECORD(InternalVector3);
  PROTO_FIELD(1, float, x);
  PROTO_FIELD(2, float, y);
  PROTO_FIELD(3, float, z);
};

struct Vector4 {
  PROTO_RECORD(Vector4);
  PROTO_FIELD(1, float, x);
  PROTO_FIELD(2, float, y);
  PROTO_FIELD(3, float, z);
  PROTO_FIELD(4, float, w);
};

struct InternalVector4 {
  PROTO_EXTENSIBLE_RECORD(InternalVector4);
  PROTO_FIELD(1, float, x);
  PROTO_FIELD(2, float, y);
  PROTO_FIELD(3, float, z);
  PROTO_FIELD(4, float, w);
};

struct NXPhyTransform {
  PROTO_EXTENSIBLE_RECORD(NXPhyTransform);
  PROTO_FIELD(1, std::optional<InternalVector3>, position);
  PROTO_FIELD(2, std::optional<InternalVector4>, rotation);
};

struct NXPhyMotionParams {
  PROTO_EXTENSIBLE_RECORD(NXPhyMotionParams);
  PROTO_FIELD(1, std::optional<InternalVector3>, velocity);
  PROTO_FIELD(2, std::optional<InternalVector3>, angularVelocity);
};

}  // namespace rivetta::ProtoModels::Snooker
