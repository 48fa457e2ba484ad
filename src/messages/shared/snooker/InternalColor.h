// A colour. Its channels are tagged b, a, r, g, and peers rely on that order.
#pragma once

#include "messages/Record.h"

namespace rivetta::ProtoModels::Snooker {

struct InternalColor {
  PROTO_EXTENSIBLE_RECORD(InternalColor);
  PROTO_FIELD(1, float, b);
  PROTO_FIELD(2, float, a);
  PROTO_FIELD(3, float, r);
  PROTO_FIELD(4, float, g);
};

}  // namespace rivetta::ProtoModels::Snooker
