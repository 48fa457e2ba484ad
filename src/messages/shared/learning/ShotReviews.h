// The geometry of cue shots, and users' ratings of them.
#pragma once

#include "messages/Record.h"

namespace rivetta::ProtoModels {

// Records cue shots as points and distances on the table, and pairs such shots with a user's
// rating. Both lists use the same shot type, so a change to its fields changes both. Positions are
// optional records, which keeps an unset position apart from the point (0, 0, 0).
struct PlayerSkillDataDB {
  struct Vector3 {
    PROTO_RECORD(Vector3);
    PROTO_FIELD(1, float, x);
    PROTO_FIELD(2, float, y);
    PROTO_FIELD(3, float, z);
  };

  struct Shot {
    PROTO_RECORD(Shot);
    PROTO_FIELD(1, std::optional<Vector3>, pocketOpeningPosition);
    PROTO_FIELD(2, std::optional<Vector3>, cuePosition);
    PROTO_FIELD(3, std::optional<Vector3>, objectPosition);
    PROTO_FIELD(4, double, pocketOrthoDistance);
    PROTO_FIELD(5, double, visualPocketOrthoDistance);
    PROTO_FIELD(6, std::optional<std::string>, id);
    PROTO_FIELD(7, std::optional<Vector3>, pocketFwd);
  };

  PROTO_RECORD(PlayerSkillDataDB);
  PROTO_FIELD(1, std::vector<Shot>, shots);
};

struct UserShotReviews {
  struct UserShotReview {
    PROTO_RECORD(UserShotReview);
    // May be absent, so test it before reading the geometry of a rated shot.
    PROTO_FIELD(1, std::optional<PlayerSkillDataDB::Shot>, shot);
    PROTO_FIELD(2, int32_t, userRating);
  };

  PROTO_RECORD(UserShotReviews);
  PROTO_FIELD(1, std::vector<UserShotReview>, shotReviews);
};

}  // namespace rivetta::ProtoModels
