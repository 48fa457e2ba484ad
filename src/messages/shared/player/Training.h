// Skills, attributes and the trainings that raise them. Carried by the player save.
#pragma once

#include "messages/Record.h"
#include "messages/shared/career/CareerScore.h"

namespace rivetta::ProtoModels {

// Describes what a player can train and how far the training has come. A training names its target
// by a kind and an index; the progress record holds the stages, the bonuses and the current place
// among the stages. Stage results reuse the career's challenge record, so a change to that type
// also reaches this data.
enum class SkillType { Serve, Defence, Setup, Attack };
// Names the highest enumerator, so it has to change when one is added after Attack.
constexpr auto LastMember(SkillType) { return SkillType::Attack; }

enum class TrainingType { Attribute, Skill };
constexpr auto LastMember(TrainingType) { return TrainingType::Skill; }

struct SkillLevel {
  PROTO_RECORD(SkillLevel);
  PROTO_FIELD(1, SkillType, type);
  PROTO_FIELD(2, float, level);
  // An integer beside the enum in type. The record doesn't tie the two together, so code that sets
  // one has to consider the other.
  PROTO_FIELD(3, int32_t, skillTypeInt);
};

struct Training {
  PROTO_RECORD(Training);
  PROTO_FIELD(1, TrainingType, trainingType);
  // Read it together with trainingType, since the same index can refer to an attribute or to a
  // skill.
  PROTO_FIELD(2, int32_t, statIndex);
  PROTO_FIELD(3, float, statVal);
};

struct ActiveTraining {
  PROTO_RECORD(ActiveTraining);
  PROTO_FIELD(1, int32_t, id);
  PROTO_FIELD(2, int64_t, startTime);
};

struct PlayerTrainingStats {
  struct TrainingStage {
    struct TrainingStatBonus {
      PROTO_RECORD(TrainingStatBonus);
      PROTO_FIELD(1, int32_t, statId);
      PROTO_FIELD(2, float, additionalStats);
      PROTO_FIELD(3, int32_t, numGamesPlayed);
      // The lower end of a range whose upper end is the next field; nothing here enforces their
      // order.
      PROTO_FIELD(4, int32_t, gamesPlayedRangeMin);
      PROTO_FIELD(5, int32_t, gamesPlayedRangeMax);
    };

    // Travels only on its own.
    struct TrainingTask {
      PROTO_RECORD(TrainingTask);
      PROTO_FIELD(1, std::optional<std::string>, taskId);
      PROTO_FIELD(2, bool, isComplete);
      PROTO_FIELD(3, std::vector<TrainingStatBonus>, bonuses);
      PROTO_FIELD(4, int32_t, gamesRemaining);
    };

    PROTO_RECORD(TrainingStage);
    PROTO_FIELD(1, std::optional<std::string>, trainingId);
    PROTO_FIELD(3, std::vector<CareerScoreDAO::StageChallenge>, challenges);
    PROTO_FIELD(4, int32_t, maxStars);
    PROTO_FIELD(5, bool, isSeen);
  };

  PROTO_RECORD(PlayerTrainingStats);
  PROTO_FIELD(1, std::vector<TrainingStage>, trainings);
  // Held for the player as a whole; a stage has no bonus list of its own.
  PROTO_FIELD(2, std::vector<TrainingStage::TrainingStatBonus>, bonuses);
  PROTO_FIELD(3, int32_t, maxTrainingIndex);
  // A position shifts when the list is reordered, while the id in the next field doesn't.
  PROTO_FIELD(4, int32_t, currentTrainingIndex);
  PROTO_FIELD(5, std::optional<std::string>, currentTrainingId);
  PROTO_FIELD(6, int32_t, numGamesPlayedSinceLastGaveTraining);
  PROTO_FIELD(7, int32_t, openedCurrentChallengeTimes);
  PROTO_FIELD(8, int32_t, playedCurrentChallengeTimes);
};

}  // namespace rivetta::ProtoModels
