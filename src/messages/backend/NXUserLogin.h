// A user's login: device, user and tokens.
#pragma once

#include "messages/Record.h"

namespace rivetta::ProtoModels {

struct NXUserLogin {
  PROTO_RECORD(NXUserLogin);
  PROTO_FIELD(1, std::optional<std::string>, deviceId);
  PROTO_FIELD(2, std::optional<std::string>, refreshToken);
  PROTO_FIELD(3, std::optional<std::string>, accessToken);
  PROTO_FIELD(4, std::optional<std::string>, userId);
};

}  // namespace rivetta::ProtoModels
