// The envelope around the result of a social-network call.
#pragma once

#include "messages/Record.h"

namespace rivetta::FBModels {

struct Response {
  PROTO_EXTENSIBLE_RECORD(Response);
  PROTO_FIELD(1, std::optional<std::string>, callbackHandle);
  PROTO_FIELD(2, std::optional<std::string>, status);
  PROTO_FIELD(3, std::string, data);
  PROTO_FIELD(4, std::string, error);
};

}  // namespace rivetta::FBModels
