// The reply to a score update. Its ranking and prize are types of their own, apart from those of Lead.
#pragma once

#include "messages/Record.h"

namespace rivetta::ProtoModels {

struct UpdateLeadResponse {
  struct LeaderboardUpdate {
    // Close to Lead's Ranking but not equal to it: tag 5 is `score1` here and `score` there, while
    // tag 9 is `score` here and `scoreComposit` there. Copying between them by field name would
    // therefore mix up the scores.
    struct Ranking {
      PROTO_EXTENSIBLE_RECORD(Ranking);
      PROTO_FIELD(1, std::string, name);
      PROTO_FIELD(2, std::string, playerId);
      PROTO_FIELD(3, std::string, stars);
      PROTO_FIELD(4, std::string, country);
      PROTO_FIELD(5, std::string, score1);
      PROTO_FIELD(6, int32_t, leaderboardIndex);
      PROTO_FIELD(7, std::string, imageUrl);
      PROTO_FIELD(8, std::string, score2);
      PROTO_FIELD(9, std::string, score);
    };

    // Matches Lead's Prize tag for tag, but as a separate type it has to be changed separately.
    struct Prize {
      PROTO_EXTENSIBLE_RECORD(Prize);
      PROTO_FIELD(1, int32_t, prize_rank);
      PROTO_FIELD(2, int32_t, prize_cash);
      PROTO_FIELD(3, int32_t, prize_coins);
      PROTO_FIELD(4, std::string, name);
      PROTO_FIELD(5, int32_t, min_rank);
      PROTO_FIELD(6, int32_t, max_rank);
      PROTO_FIELD(7, std::string, min_rank_value_type);
      PROTO_FIELD(8, std::string, max_rank_value_type);
      PROTO_FIELD(9, int32_t, prize_group_id);
      PROTO_FIELD(10, std::string, rewards);
    };

    PROTO_EXTENSIBLE_RECORD(LeaderboardUpdate);
    PROTO_FIELD(1, std::string, name);
    PROTO_FIELD(2, std::optional<Ranking>, player);
    PROTO_FIELD(3, std::optional<Prize>, winnings);
  };

  PROTO_EXTENSIBLE_RECORD(UpdateLeadResponse);
  // Code 0 is not written, so it reads back the same as no code at all.
  PROTO_FIELD(1, int32_t, responseCode);
  PROTO_FIELD(2, std::vector<LeaderboardUpdate>, updatedLeaderboards);
  // Has the same element type as `updatedLeaderboards`; only the tag tells the two lists apart.
  PROTO_FIELD(3, std::vector<LeaderboardUpdate>, lastPlaces);
  PROTO_FIELD(4, bool, shouldUploadReplay);
};

}  // namespace rivetta::ProtoModels
