// The player's A/B assignment, kept inside the player save.
#pragma once

#include "messages/Record.h"

namespace rivetta::ProtoModels {

struct ExperimentsData {
  struct ExperimentData {
    PROTO_RECORD(ExperimentData);
    PROTO_FIELD(1, std::optional<std::string>, guid);
    PROTO_FIELD(2, bool, isNewUserOnExperiment);
    PROTO_FIELD(3, bool, isBucketSet);
    PROTO_FIELD(4, int32_t, userBucket);  // 0 to 99, within this experiment
  };

  PROTO_RECORD(ExperimentsData);
  PROTO_FIELD(1, int32_t, userBucket);  // 0 to 99, drawn once
  PROTO_FIELD(2, std::vector<ExperimentData>, experiments);
  PROTO_FIELD(3, bool, isUserBucketSet);
};

}  // namespace rivetta::ProtoModels
