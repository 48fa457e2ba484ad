// Results by city and by city boss. Carried by the player save.
#pragma once

#include "messages/Record.h"

namespace rivetta::ProtoModels {

// Keeps two separate trees of results, one by city and one by boss, each with a list of players
// under every entry. Entries carry optional string ids, so a reader has to allow for one without
// an id. The records of the two trees look alike but share no type, so a counter added to one
// doesn't appear in the other.
struct CitiesData {
  struct CityPlayerData {
    PROTO_RECORD(CityPlayerData);
    PROTO_FIELD(1, std::optional<std::string>, id);
    PROTO_FIELD(2, int32_t, timesPlayed);
    PROTO_FIELD(3, int32_t, timesWon);
    PROTO_FIELD(4, int32_t, challengesWon);
    PROTO_FIELD(5, bool, isShownWinStory);
  };

  struct CityData {
    PROTO_RECORD(CityData);
    PROTO_FIELD(1, std::optional<std::string>, id);
    PROTO_FIELD(2, int32_t, numWon);
    // Number 3 is skipped here but is timesWon in the boss record, so the two layouts aren't
    // interchangeable.
    PROTO_FIELD(4, std::vector<CityPlayerData>, playersData);
  };

  PROTO_RECORD(CitiesData);
  PROTO_FIELD(1, std::vector<CityData>, cities);
};

struct CityBossesData {
  struct CityBossPlayerData {
    PROTO_RECORD(CityBossPlayerData);
    PROTO_FIELD(1, std::optional<std::string>, id);
    PROTO_FIELD(2, int32_t, timesPlayed);
    PROTO_FIELD(3, int32_t, timesWon);
    PROTO_FIELD(4, int32_t, challengesWon);
  };

  struct CityBossData {
    PROTO_RECORD(CityBossData);
    PROTO_FIELD(1, std::optional<std::string>, id);
    PROTO_FIELD(2, int32_t, timesPlayed);
    PROTO_FIELD(3, int32_t, timesWon);
    PROTO_FIELD(4, std::vector<CityBossPlayerData>, playersData);
  };

  PROTO_RECORD(CityBossesData);
  PROTO_FIELD(1, std::vector<CityBossData>, bosses);
};

}  // namespace rivetta::ProtoModels
