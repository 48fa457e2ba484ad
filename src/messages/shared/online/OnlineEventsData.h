// The player's own progress in online events.
#pragma once

#include "messages/Record.h"
#include "messages/shared/career/CareerScore.h"

namespace rivetta::ProtoModels {

// Stores the player's progress by event: its id and time window, the best known rank and score,
// challenge results and likes. The challenge results reuse the career's record type, so a change
// to that type also alters what is stored here.
struct OnlineEventsData {
  struct OnlineEventScore {
    PROTO_RECORD(OnlineEventScore);
    PROTO_FIELD(1, double, score);
    PROTO_FIELD(2, double, score2);
    PROTO_FIELD(3, int32_t, stars);
  };

  struct LikesData {
    PROTO_RECORD(LikesData);
    PROTO_FIELD(1, std::optional<std::string>, playerId);
    PROTO_FIELD(2, std::optional<std::string>, replayId);
  };

  struct OnlineEventData {
    PROTO_RECORD(OnlineEventData);
    PROTO_FIELD(1, std::optional<std::string>, id);
    PROTO_FIELD(2, int32_t, highestKnownRank);
    PROTO_FIELD(3, std::vector<CareerScoreDAO::StageChallenge>, challenges);
    PROTO_FIELD(4, int64_t, startTimestamp);
    PROTO_FIELD(5, int64_t, endTimestamp);
    // Absent means that no score is held, which is not the same as a score of 0.
    PROTO_FIELD(6, std::optional<OnlineEventScore>, highestScore);
    PROTO_FIELD(7, std::optional<std::string>, highestKnownRankName);
    // An integer, not the StageStats record below, despite the similar name. Numbers 8 and 9 are
    // skipped before it.
    PROTO_FIELD(10, int32_t, stageStats);
    PROTO_FIELD(11, std::vector<LikesData>, likes);
  };

  // Travels only on its own.
  struct StageStats {
    PROTO_RECORD(StageStats);
    PROTO_FIELD(1, int32_t, timesPlayed);
    PROTO_FIELD(2, int32_t, timesPlayedSinceScoreIncrease);
    PROTO_FIELD(3, int32_t, totalCashSpent);
  };

  PROTO_RECORD(OnlineEventsData);
  PROTO_FIELD(1, std::vector<OnlineEventData>, events);
};

}  // namespace rivetta::ProtoModels
