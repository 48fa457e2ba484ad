// Snooker stages kept on the device, each with the recording of its best score.
#pragma once

#include "messages/Record.h"
#include "messages/shared/snooker/Challenge.h"
#include "messages/shared/snooker/RecMatch.h"
#include "messages/shared/snooker/Stages.h"

namespace rivetta::ProtoModels::Snooker {

// Bundles what is needed to play a stage again from the device: the challenge, the stage
// definition and the recording of its best score. Each is optional, so test for it before use.
struct LocalStages {
  struct LocalScore {
    PROTO_EXTENSIBLE_RECORD(LocalScore);
    PROTO_FIELD(1, int32_t, pottedBalls);
    PROTO_FIELD(2, int32_t, points);
    PROTO_FIELD(3, float, time);
  };

  struct LocalStage {
    PROTO_EXTENSIBLE_RECORD(LocalStage);
    PROTO_FIELD(1, std::optional<Challenge>, challenge);
    PROTO_FIELD(2, std::optional<StageDefinition>, stage);
    PROTO_FIELD(3, std::optional<RecMatch>, highestScoreRecording);
    // Independent of isValidated, so all four combinations can be stored.
    PROTO_FIELD(4, bool, isUploadedToServer);
    PROTO_FIELD(5, bool, isValidated);
    PROTO_FIELD(6, std::string, stageId);
    PROTO_FIELD(7, int64_t, stageCreationTimeTicks);
    PROTO_FIELD(8, std::string, stageName);
    PROTO_FIELD(9, std::string, roomName);
    // Kept apart from highestScoreRecording. A new best must replace both, or the score shown and
    // the match replayed will disagree.
    PROTO_FIELD(10, std::optional<LocalScore>, maxScore);
  };

  PROTO_EXTENSIBLE_RECORD(LocalStages);
  PROTO_FIELD(1, std::vector<LocalStage>, localStages);
};

}  // namespace rivetta::ProtoModels::Snooker
