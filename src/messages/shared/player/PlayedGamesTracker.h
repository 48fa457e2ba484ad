// A log of the games played against other players.
#pragma once

#include "messages/Record.h"

namespace rivetta::ProtoModels {

struct PlayedGamesTracker {
  struct PlayedGame {
    PROTO_RECORD(PlayedGame);
    PROTO_FIELD(1, std::optional<std::string>, opponentId);
    PROTO_FIELD(2, int32_t, currency);
    PROTO_FIELD(3, bool, isWon);
    PROTO_FIELD(4, int64_t, timePlayed);
    PROTO_FIELD(5, int32_t, room);
  };

  PROTO_RECORD(PlayedGamesTracker);
  PROTO_FIELD(1, std::vector<PlayedGame>, playedGames);
};

}  // namespace rivetta::ProtoModels
