// A player's multiplayer statistics, with the device and build they come from.
#pragma once

#include "messages/Record.h"
#include "messages/shared/player/MultiplayerStats.h"

namespace rivetta::ProtoModels {

struct PlayerInfoStats {
  PROTO_RECORD(PlayerInfoStats);
  PROTO_FIELD(1, std::optional<std::string>, playerId);
  PROTO_FIELD(4, std::optional<MultiplayerStats>, stats);
  PROTO_FIELD(5, std::optional<std::string>, device);
  PROTO_FIELD(6, std::optional<std::string>, appVersion);
  PROTO_FIELD(7, std::optional<std::string>, appBuildNumber);
};

}  // namespace rivetta::ProtoModels
