// The body and the reply of "comp/getPositions". The body fills only the ids of the players asked for.
#pragma once

#include "messages/Record.h"
#include "messages/backend/Leaderboards.h"

namespace rivetta::ProtoModels {

struct PlayerPositions {
  struct PlayerPosition {
    struct LeadPosition {
      PROTO_EXTENSIBLE_RECORD(LeadPosition);
      PROTO_FIELD(1, std::string, leadName);
      PROTO_FIELD(2, std::optional<Lead::Leaderboard::Prize>, prize);
      PROTO_FIELD(4, int32_t, leaderboardIndex);
      PROTO_FIELD(5, int32_t, totalInLead);
    };

    PROTO_EXTENSIBLE_RECORD(PlayerPosition);
    PROTO_FIELD(1, std::string, name);
    PROTO_FIELD(2, std::string, playerId);
    PROTO_FIELD(3, std::string, stars);
    PROTO_FIELD(4, std::string, country);
    PROTO_FIELD(5, std::string, imageUrl);
    PROTO_FIELD(6, std::string, score);
    PROTO_FIELD(7, std::vector<LeadPosition>, leadPositions);
  };

  PROTO_EXTENSIBLE_RECORD(PlayerPositions);
  PROTO_FIELD(1, std::vector<PlayerPosition>, players);
};

}  // namespace rivetta::ProtoModels
