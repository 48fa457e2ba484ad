// The state of the rate-the-game prompt, stored as "internalRB.byte".
#pragma once

#include "messages/Record.h"

namespace rivetta::ProtoModels {

struct AppRateDAO {
  PROTO_RECORD(AppRateDAO);
  PROTO_FIELD(1, int64_t, timestampWhenAskedForRate);  // local time, in ticks
  PROTO_FIELD(2, int32_t, playerGamesSinceLastRate);
  PROTO_FIELD(3, int32_t, timesRateShown);
  PROTO_FIELD(4, bool, isUserEnjoying);
  PROTO_FIELD(5, bool, userRatedApp);
  PROTO_FIELD(6, int32_t, stagesPassedSinceLastRate);  // the total when the prompt was last shown
  PROTO_FIELD(7, int32_t, multiplayerGamesSinceLastRate);
  PROTO_FIELD(8, bool, userDoesNotLikeApp);
};

}  // namespace rivetta::ProtoModels
