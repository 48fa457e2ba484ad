// A league and its table.
#pragma once

#include "messages/Record.h"

namespace rivetta::ProtoModels {

// Stores a league as a table of members plus its own progress and times; TournamentDAO lists its
// participants with the same member record, so a change here reaches both.
struct LeagueMemberDAO {
  PROTO_RECORD(LeagueMemberDAO);
  PROTO_FIELD(1, std::optional<std::string>, name);
  PROTO_FIELD(2, bool, isHuman);
  PROTO_FIELD(3, int32_t, flag);
  PROTO_FIELD(4, int32_t, wins);
  PROTO_FIELD(5, int32_t, points);
  PROTO_FIELD(6, int32_t, difficulty);
  // Only the previous rank is stored; the record has no field for the current one.
  PROTO_FIELD(7, int32_t, prevRank);
};

struct LeagueDAO {
  PROTO_RECORD(LeagueDAO);
  PROTO_FIELD(1, std::vector<LeagueMemberDAO>, participants);
  PROTO_FIELD(2, int32_t, machesPlayed);
  PROTO_FIELD(3, int64_t, nextMatchActiveTime);
  PROTO_FIELD(4, int64_t, creationTime);
  PROTO_FIELD(5, int32_t, leagueLevel);
};

}  // namespace rivetta::ProtoModels
