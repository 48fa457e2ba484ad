// The reply to a social-network login.
#pragma once

#include "messages/Record.h"

namespace rivetta::ProtoModels {

struct FBLogin {
  PROTO_EXTENSIBLE_RECORD(FBLogin);
  PROTO_FIELD(1, std::optional<std::string>, fbId);  // the social network's id
  PROTO_FIELD(2, std::optional<std::string>, pid);   // the backend's id
};

}  // namespace rivetta::ProtoModels
