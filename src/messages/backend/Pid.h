// The reply to "users/getId": the backend's identifier of the player.
#pragma once

#include "messages/Record.h"

namespace rivetta::ProtoModels {

struct Pid {
  PROTO_EXTENSIBLE_RECORD(Pid);
  PROTO_FIELD(1, std::optional<std::string>, pid);
};

}  // namespace rivetta::ProtoModels
