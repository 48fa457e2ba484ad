// Progress through the list of stages, stored as "st.bytes".
#pragma once

#include "messages/Record.h"

namespace rivetta::ProtoModels {

// The saved kind of a booster, numbered apart from the board's own.
enum class BoosterType { BombBooster, VericalRocketBooster, DiscoBooster };
constexpr auto LastMember(BoosterType) { return BoosterType::DiscoBooster; }

struct Match3Stages {
  struct Stage {
    PROTO_RECORD(Stage);
    PROTO_FIELD(1, std::optional<std::string>, stageName);
    PROTO_FIELD(2, int32_t, stageIndex);  // the entry's key
    PROTO_FIELD(3, bool, isPassed);
    PROTO_FIELD(4, std::vector<BoosterType>, forbittenBoosters);
    PROTO_FIELD(5, bool, isIntroMessageShown);
    PROTO_FIELD(6, int32_t, timesPlayed);
  };

  PROTO_RECORD(Match3Stages);
  PROTO_FIELD(1, int32_t, passedStages);       // also the index of the current stage
  PROTO_FIELD(2, std::vector<Stage>, stages);  // one for each stage reached
};

}  // namespace rivetta::ProtoModels
