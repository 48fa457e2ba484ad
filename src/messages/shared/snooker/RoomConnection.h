// How a player connects to a snooker room and is introduced in it.
#pragma once

#include "messages/Record.h"
#include "messages/shared/player/MultiplayerStats.h"
#include "messages/shared/snooker/SpreadDefinition.h"

namespace rivetta::ProtoModels::Snooker {

// The plain twin of MultiplayerRooms::RoomFormats.
struct RoomFormats {
  // Ties a span of versions to one format. Nothing here stops two ranges from overlapping or says
  // whether the ends count, so the code that searches the list decides both.
  struct RoomFormatRange {
    PROTO_RECORD(RoomFormatRange);
    PROTO_FIELD(1, int32_t, minVersion);
    PROTO_FIELD(2, int32_t, maxVersion);
    PROTO_FIELD(3, int32_t, format);
  };

  PROTO_RECORD(RoomFormats);
  PROTO_FIELD(1, int32_t, defaultFormat);
  // With an empty list, defaultFormat is the only format the record offers.
  PROTO_FIELD(2, std::vector<RoomFormatRange>, ranges);
};

struct RoomIntroMessage {
  PROTO_RECORD(RoomIntroMessage);
  PROTO_FIELD(1, std::optional<RoomFormats>, formats);
  PROTO_FIELD(2, double, rankLevel);
  // Cash totals are 64-bit because a sum such as 3,000,000,000 would overflow an int32_t, which
  // ends at 2,147,483,647. Code that copies them must keep the width.
  PROTO_FIELD(3, int64_t, totalCashWon);
  // Optional, so a name that was not sent stays distinct from an empty one.
  PROTO_FIELD(4, std::optional<std::string>, cueName);
  PROTO_FIELD(5, int32_t, cueLevel);
  PROTO_FIELD(6, std::optional<std::string>, analyticsId);
  PROTO_FIELD(7, int32_t, gamesPlayed);
  PROTO_FIELD(8, int32_t, gamesWon);
  PROTO_FIELD(9, int64_t, totalCashWonInRoom);
  PROTO_FIELD(10, int32_t, version);
  PROTO_FIELD(11, std::optional<std::string>, chalkID);
  PROTO_FIELD(12, bool, isNameVerified);
  PROTO_FIELD(13, bool, isRegisteredUser);
  PROTO_FIELD(14, bool, wantsStategame);
  PROTO_FIELD(15, std::optional<MultiplayerStats>, mutliplayerStats);
  PROTO_FIELD(16, int32_t, trophies);
};

// The attempts to make, in order.
struct ConnectionDescription {
  struct ConnectionTry {
    PROTO_EXTENSIBLE_RECORD(ConnectionTry);
    PROTO_FIELD(1, int32_t, numConnectionTries);
    PROTO_FIELD(2, float, timeBetweenConnectTries);
    PROTO_FIELD(3, int32_t, connectionCriteria);
    PROTO_FIELD(4, float, maxSkillLevelDifference);
    // A minimum and a maximum rather than one time. The type comes from the aim spread records,
    // which is why this header includes them.
    PROTO_FIELD(5, std::optional<SpreadDefinition::FloatRange>, waitInRoom);
    PROTO_FIELD(6, int32_t, repeatTimes);
  };

  PROTO_EXTENSIBLE_RECORD(ConnectionDescription);
  PROTO_FIELD(1, std::string, name);
  // The list keeps its order, so moving an entry changes which attempt comes first.
  PROTO_FIELD(2, std::vector<ConnectionTry>, connectionTry);
};

}  // namespace rivetta::ProtoModels::Snooker
