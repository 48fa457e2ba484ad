// One player's history of online matches. Carried by the player save and by a snooker room's
// introduction.
#pragma once

#include "messages/Record.h"

namespace rivetta::ProtoModels {

// Keeps a player's match history as detailed game records beside totals by room. Averages,
// extremes and totals are stored, not computed here, so code that adds a game has to fill them in
// and update the room's totals itself.
struct MultiplayerStats {
  struct Break {
    PROTO_RECORD(Break);
    PROTO_FIELD(1, int32_t, score);
  };

  struct GameStats {
    PROTO_RECORD(GameStats);
    PROTO_FIELD(1, std::optional<std::string>, roomName);
    PROTO_FIELD(2, int64_t, timeWhenPlayedTicks);
    PROTO_FIELD(3, float, shotTimeAverage);
    PROTO_FIELD(4, float, shotTimeMin);
    PROTO_FIELD(5, float, shotTimeMax);
    // The type doesn't fix the scale: 12 of 16 could be 0.75 or 75, so look at how it is filled
    // before comparing it.
    PROTO_FIELD(6, float, potPercentage);
    PROTO_FIELD(7, int32_t, breakMin);
    PROTO_FIELD(8, int32_t, breakMax);
    PROTO_FIELD(9, float, breakAverage);
    // The single scores that the three fields above sum up: for breaks of 8, 20 and 32 the minimum
    // is 8, the maximum 32 and the average 20.
    PROTO_FIELD(10, std::vector<Break>, breaks);
    PROTO_FIELD(11, std::optional<std::string>, opponentId);
    PROTO_FIELD(12, std::optional<std::string>, opponentName);
    PROTO_FIELD(13, std::optional<std::string>, opponentImageUrl);
    PROTO_FIELD(14, int32_t, opponentFlag);
    PROTO_FIELD(15, int32_t, myScore);
    PROTO_FIELD(16, int32_t, opponentScore);
    // Stored rather than derived from the two scores, so a game that ends early can have a result
    // the scores don't show.
    PROTO_FIELD(17, bool, isGameWon);
    PROTO_FIELD(18, bool, isDisconnect);
    PROTO_FIELD(19, bool, isPerfectBreak);
    PROTO_FIELD(20, int32_t, gameIndex);
    PROTO_FIELD(21, int32_t, gameInRoomIndex);
    PROTO_FIELD(22, double, opponentLevel);
    PROTO_FIELD(23, bool, isMyClientExitGameBeforeEnd);
    PROTO_FIELD(24, int32_t, roomIndex);
    PROTO_FIELD(25, int32_t, coins);
    // Can be 0, so guard any division by it.
    PROTO_FIELD(26, int32_t, attemptedShots);
    PROTO_FIELD(27, int32_t, pottedBalls);
  };

  struct RoomStats {
    PROTO_RECORD(RoomStats);
    PROTO_FIELD(1, std::optional<std::string>, roomName);
    PROTO_FIELD(2, int32_t, roomIdentifier);
    PROTO_FIELD(3, int32_t, roomIndex);
    PROTO_FIELD(4, int32_t, wonGames);
    PROTO_FIELD(5, int32_t, lostGames);
    PROTO_FIELD(6, int64_t, trophies);
  };

  PROTO_RECORD(MultiplayerStats);
  PROTO_FIELD(1, std::optional<std::string>, playerId);
  PROTO_FIELD(3, int64_t, startTrackingTimeTicks);
  PROTO_FIELD(4, std::vector<GameStats>, games);
  PROTO_FIELD(5, std::vector<RoomStats>, roomStats);
};

}  // namespace rivetta::ProtoModels
