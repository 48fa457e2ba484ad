// A bocce player's public profile and lifetime totals.
#pragma once

#include "messages/Record.h"

namespace rivetta::NXBoccePlayer {

// Describes one player across matches: identity, appearance and running totals, with no link to a
// match in play.
struct PlayerData {
  PROTO_EXTENSIBLE_RECORD(PlayerData);
  PROTO_FIELD(1, std::string, Name);
  PROTO_FIELD(2, std::string, AvatarName);
  PROTO_FIELD(3, std::string, PlayerId);
  PROTO_FIELD(4, int32_t, Trophies);
  // 64 bits wide, unlike the other totals, so code that copies it into an int32_t can cut it
  // short.
  PROTO_FIELD(5, int64_t, TotalCoinsWon);
  PROTO_FIELD(6, int32_t, TotalMatchesPlayed);
  PROTO_FIELD(7, int32_t, TotalMatchesWon);
  PROTO_FIELD(8, int32_t, LongestWinStreak);
  PROTO_FIELD(9, std::string, Country);
  PROTO_FIELD(10, std::string, BallName);
  PROTO_FIELD(11, int32_t, Stars);
};

}  // namespace rivetta::NXBoccePlayer
