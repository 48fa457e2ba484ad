// Leaderboard winnings, and whether the server has acknowledged them.
#pragma once

#include "messages/Record.h"
#include "messages/backend/Leaderboards.h"

namespace rivetta::ProtoModels {

struct WinningsDAO {
  PROTO_RECORD(WinningsDAO);
  PROTO_FIELD(1, std::optional<Lead>, winningsLead);
  PROTO_FIELD(2, bool, ackReceived);
  PROTO_FIELD(3, std::optional<CombinationLeads>, combWinningsLead);
};

}  // namespace rivetta::ProtoModels
