// The player's own results in shared challenges.
#pragma once

#include "messages/Record.h"
#include "messages/shared/career/CareerScore.h"
#include "messages/shared/online/UserChallenges.h"

namespace rivetta::ProtoModels {

// Keeps the player's results in shared challenges as a list, each entry joining the player's own
// figures to an optional copy of the server's description of the challenge.
struct OnlineChallengesDAO {
  struct StageData {
    PROTO_RECORD(StageData);
    PROTO_FIELD(1, std::optional<std::string>, challengeId);
    // Number 2 is skipped, as is 9 below. Stored data identifies a field by its number, so the
    // existing numbers must stay as they are.
    PROTO_FIELD(3, int32_t, stars);
    PROTO_FIELD(4, int64_t, firstPlayedTimestamp);
    PROTO_FIELD(5, int32_t, points);
    PROTO_FIELD(6, float, secondsPlayed);
    PROTO_FIELD(7, int32_t, bestPosition);
    // bestPosition is a plain integer and can't show by itself that it is unset; this flag does.
    PROTO_FIELD(8, bool, isBestPositionSet);
    PROTO_FIELD(10, std::optional<CareerScoreDAO::StageStats>, stats);
    PROTO_FIELD(11, std::optional<UserChallengeDetails::UserChallengeBody>, serverChallenge);
    PROTO_FIELD(12, int64_t, lastPlayedTimestamp);
    PROTO_FIELD(13, bool, isLiked);
    PROTO_FIELD(14, bool, isRated);
    PROTO_FIELD(15, int32_t, rating);
    PROTO_FIELD(16, bool, isDownloadIncrementSent);
  };

  PROTO_RECORD(OnlineChallengesDAO);
  PROTO_FIELD(1, std::vector<StageData>, challenges);
};

}  // namespace rivetta::ProtoModels
