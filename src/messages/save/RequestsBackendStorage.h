// The last player id that the backend gave, stored as "backendStorage.bytes" for when it cannot be
// reached.
#pragma once

#include "messages/Record.h"

namespace rivetta::ProtoModels {

struct RequestsBackendStorage {
  PROTO_RECORD(RequestsBackendStorage);
  PROTO_FIELD(1, std::optional<std::string>, lastKnownPid);
};

}  // namespace rivetta::ProtoModels
