// Progress in the multiplayer rooms, with their sponsorships. Carried by the player save.
#pragma once

#include "messages/Record.h"

namespace rivetta::ProtoModels {

// Stores progress by room with overall figures beside the list, and nests a room's sponsorships
// down to single tasks and their rewards. Rewards occur at two levels, for a sponsorship and for a
// task, each with its own claimed flag. Win streaks and their maxima are also held both by room
// and overall, and the records don't keep the levels in step. The innermost types come first
// because std::optional needs a complete type: Reward has to precede Task.
struct MultiplayerRoomsData {
  struct MultiplayerRoomData {
    struct RoomSponsorship {
      struct Sponsorship {
        struct Reward {
          enum class Type { coins, nxdollars };
          // Found through the type of its argument, so this enum and the one in Task can each have
          // a LastMember. It has to change when an enumerator is added after nxdollars.
          friend constexpr auto LastMember(Type) { return Type::nxdollars; }

          PROTO_RECORD(Reward);
          PROTO_FIELD(1, Type, type);
          PROTO_FIELD(2, int32_t, cost);
        };

        struct Task {
          enum class Type { Win, Finish, Trickshot, Base };
          friend constexpr auto LastMember(Type) { return Type::Base; }

          PROTO_RECORD(Task);
          PROTO_FIELD(1, Type, type);
          PROTO_FIELD(2, int32_t, count);
          // Progress towards count: 3 of 5 is count 5 with countAchieved 3. Completion is a flag
          // of its own below and isn't derived here.
          PROTO_FIELD(3, int32_t, countAchieved);
          PROTO_FIELD(4, std::optional<Reward>, reward);
          // Separate from completion, so a finished task can still have its reward waiting.
          PROTO_FIELD(5, bool, isRewardClaimed);
          PROTO_FIELD(6, std::optional<std::string>, taskId);
          PROTO_FIELD(7, bool, isTaskCompleted);
        };

        PROTO_RECORD(Sponsorship);
        PROTO_FIELD(1, std::optional<Reward>, reward);
        PROTO_FIELD(2, std::vector<Task>, tasks);
        PROTO_FIELD(3, std::optional<std::string>, cueName);
        PROTO_FIELD(4, bool, isClaimed);
        PROTO_FIELD(5, int64_t, currentUpdateIteration);
      };

      PROTO_RECORD(RoomSponsorship);
      PROTO_FIELD(1, std::vector<Sponsorship>, sponsorships);
      PROTO_FIELD(2, int64_t, timeOfLastUpdate);
      PROTO_FIELD(3, int64_t, currentUpdateIteration);
    };

    PROTO_RECORD(MultiplayerRoomData);
    PROTO_FIELD(1, int32_t, roomType);
    PROTO_FIELD(2, std::optional<std::string>, roomName);
    PROTO_FIELD(3, int32_t, timesPlayed);
    PROTO_FIELD(4, bool, seenUnlocked);
    PROTO_FIELD(5, int64_t, totalCashWon);
    PROTO_FIELD(6, int32_t, wonGames);
    PROTO_FIELD(7, int32_t, wonGamesInRow);
    PROTO_FIELD(8, std::optional<RoomSponsorship>, roomSponsorship);
    PROTO_FIELD(9, int32_t, trophiesWon);
    PROTO_FIELD(10, int32_t, maxTrophiesWon);
    PROTO_FIELD(11, int32_t, maxWonGameInRow);
  };

  PROTO_RECORD(MultiplayerRoomsData);
  PROTO_FIELD(1, std::vector<MultiplayerRoomData>, rooms);
  PROTO_FIELD(2, std::optional<std::string>, lastRoomPlayedName);
  PROTO_FIELD(3, int32_t, wonGamesInRow);
  PROTO_FIELD(4, int32_t, maxWonGameInRow);
  PROTO_FIELD(5, int64_t, totalCoinsWon);
};

}  // namespace rivetta::ProtoModels
