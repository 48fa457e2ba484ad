// Cached replies of the backend, stored as "requestFileCache.bytes".
#pragma once

#include "messages/Record.h"

namespace rivetta::ProtoModels {

struct RequestCache {
  struct Request {
    PROTO_RECORD(Request);
    PROTO_FIELD(1, std::optional<std::string>, key);
    PROTO_FIELD(2, std::optional<std::string>, bytesString);  // the reply, as Base64
    PROTO_FIELD(3, int64_t, ticksToExpire);                   // an instant in local time, not a duration
  };

  PROTO_RECORD(RequestCache);
  PROTO_FIELD(1, std::vector<Request>, requests);
};

}  // namespace rivetta::ProtoModels
