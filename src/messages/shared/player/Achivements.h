// Progress in stepped achievements. Carried by the player save.
#pragma once

#include "messages/Record.h"

namespace rivetta::ProtoModels {

struct AchivementDAO {
  PROTO_RECORD(AchivementDAO);
  PROTO_FIELD(1, int32_t, numStepsCompleted);
  PROTO_FIELD(2, int32_t, numStepsReported);
  PROTO_FIELD(3, std::optional<std::string>, name);
  PROTO_FIELD(4, int32_t, numStepsSync);
  PROTO_FIELD(5, int32_t, numTimesCompleted);
};

struct AchivementsDAO {
  PROTO_RECORD(AchivementsDAO);
  PROTO_FIELD(1, std::vector<AchivementDAO>, achivements);
};

}  // namespace rivetta::ProtoModels
