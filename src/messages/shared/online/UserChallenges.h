// Challenges that players create and share, and their leaderboards.
#pragma once

#include "messages/Record.h"

namespace rivetta::ProtoModels {

// Not the nested type of the same name: here both fields are integers.
struct userchallengeleaderboard {
  PROTO_EXTENSIBLE_RECORD(userchallengeleaderboard);
  PROTO_FIELD(1, int64_t, player_id);
  // A 64-bit integer, so large scores stay exact here.
  PROTO_FIELD(2, int64_t, score);
};

struct UserChallengeLeaderboardResponse {
  PROTO_EXTENSIBLE_RECORD(UserChallengeLeaderboardResponse);
  // Takes the integer record above; the nested type would need its UserChallengeDetails scope
  // spelled out.
  PROTO_FIELD(1, std::vector<userchallengeleaderboard>, leaderboards);
  PROTO_FIELD(2, int32_t, responseCode);
};

// Only a scope for the records inside it.
struct UserChallengeDetails {
  struct PlayerInfo {
    PROTO_EXTENSIBLE_RECORD(PlayerInfo);
    PROTO_FIELD(1, std::string, player_name);
    PROTO_FIELD(2, std::string, imageUrl);
    PROTO_FIELD(3, int64_t, score1);
    PROTO_FIELD(4, float, score2);
    PROTO_FIELD(6, std::string, player_flag);
  };

  // Hides the outer type of the same name within this scope, so the leaderboards of
  // UserChallengeBody hold this one. The two can't be read as each other: field 1 is a string here
  // and an integer there, and field 2 is a float against an integer.
  struct userchallengeleaderboard {
    PROTO_EXTENSIBLE_RECORD(userchallengeleaderboard);
    PROTO_FIELD(1, std::string, player_id);
    // A float holds each whole number exactly only up to 16777216. A score of 16777217 becomes
    // 16777216, so two different scores above that can tie.
    PROTO_FIELD(2, float, score);
    PROTO_FIELD(3, std::optional<PlayerInfo>, playerinfo);
    PROTO_FIELD(4, std::string, replayFile);
  };

  // Also embedded in the player's own stored results, so a change to these fields reaches saved
  // data as well as server replies.
  struct UserChallengeBody {
    PROTO_EXTENSIBLE_RECORD(UserChallengeBody);
    PROTO_FIELD(1, std::string, app);
    PROTO_FIELD(2, int64_t, creator);
    PROTO_FIELD(3, int64_t, difficulty_rating);
    PROTO_FIELD(4, int64_t, likes);
    PROTO_FIELD(5, int64_t, dislikes);
    PROTO_FIELD(6, int64_t, download_count);
    PROTO_FIELD(7, std::string, title);
    PROTO_FIELD(8, std::string, description);
    PROTO_FIELD(9, int64_t, created_date);
    PROTO_FIELD(10, std::string, challengefile_url);
    PROTO_FIELD(11, std::string, screenshot_url);
    PROTO_FIELD(12, std::string, verifyreplay);
    PROTO_FIELD(13, std::string, verifylevel);
    PROTO_FIELD(14, std::vector<userchallengeleaderboard>, leaderboards);
    // An integer, while the player's stored results keep challengeId as an optional string, so
    // matching the two takes a conversion.
    PROTO_FIELD(15, int64_t, challenge_id);
    PROTO_FIELD(16, std::string, name);
    PROTO_FIELD(17, std::string, stage_id);
    PROTO_FIELD(18, std::string, creator_name);
    PROTO_FIELD(19, std::string, creator_avatar_url);
    PROTO_FIELD(20, std::string, creator_country);
    PROTO_FIELD(21, int64_t, status);
    PROTO_FIELD(22, std::string, image_format);
    PROTO_FIELD(23, int64_t, difficulty_ratings_count);
    // The same width as difficulty_rating, which is int64_t too, so the suffix marks no wider
    // type.
    PROTO_FIELD(24, int64_t, difficulty_rating_long);
    PROTO_FIELD(25, int32_t, max_leaderboard_entries);
    PROTO_FIELD(26, int32_t, max_challenge_score);
    PROTO_FIELD(27, std::string, version);
    PROTO_FIELD(28, std::string, screenshot_url_shareable);
  };

  // Makes the scope a record too, with no fields of its own; the numbers above belong to the
  // nested records.
  PROTO_EXTENSIBLE_RECORD(UserChallengeDetails);
};

struct UserChallengeList {
  PROTO_EXTENSIBLE_RECORD(UserChallengeList);
  PROTO_FIELD(1, std::vector<UserChallengeDetails::UserChallengeBody>, challenges);
};

}  // namespace rivetta::ProtoModels
