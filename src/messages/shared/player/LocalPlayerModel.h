// Counters that stay on the device, outside the player save.
#pragma once

#include "messages/Record.h"

namespace rivetta::ProtoModels {

struct LocalPlayerModel {
  PROTO_RECORD(LocalPlayerModel);
  PROTO_FIELD(1, int32_t, localIc);
  PROTO_FIELD(2, int32_t, localIc2);
};

}  // namespace rivetta::ProtoModels
