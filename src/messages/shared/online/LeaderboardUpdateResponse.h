// The reply to a score in a shared challenge.
#pragma once

#include "messages/Record.h"
#include "messages/shared/online/UserChallenges.h"

namespace rivetta::ProtoModels {

struct LeaderboardUpdateResponse {
  PROTO_EXTENSIBLE_RECORD(LeaderboardUpdateResponse);
  PROTO_FIELD(1, std::vector<UserChallengeDetails::userchallengeleaderboard>, leaderboards);
  PROTO_FIELD(2, int32_t, responseCode);
  PROTO_FIELD(3, bool, shouldUploadReplay);
};

}  // namespace rivetta::ProtoModels
