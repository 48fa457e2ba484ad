// The reply to a request that only succeeds or fails, such as "comp/update".
#pragma once

#include "messages/Record.h"

namespace rivetta::ProtoModels {

struct StatusMessage {
  PROTO_EXTENSIBLE_RECORD(StatusMessage);
  PROTO_REQUIRED_FIELD(1, bool, success);
  PROTO_FIELD(2, std::string, message);
};

}  // namespace rivetta::ProtoModels
