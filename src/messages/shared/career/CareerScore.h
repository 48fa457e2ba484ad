// Scores in a career of stages, and in its side quests.
#pragma once

#include "messages/Record.h"

namespace rivetta::ProtoModels {

// The career and the side quests each nest records of the other, so these two stand outside both.
// Everywhere else they go by their names in CareerScoreDAO.
struct CareerStageChallenge {
  PROTO_RECORD(CareerStageChallenge);
  PROTO_FIELD(1, std::optional<std::string>, id);
  // Stored beside the progress and not derived from it: the record does not hold the target that
  // progressInt is measured against.
  PROTO_FIELD(2, bool, isCompleted);
  PROTO_FIELD(3, int32_t, progressInt);
};

struct CareerStageStats {
  PROTO_RECORD(CareerStageStats);
  PROTO_FIELD(1, int32_t, timesPlayed);
  PROTO_FIELD(2, int32_t, timesPlayedSinceScoreIncrease);
  PROTO_FIELD(3, int32_t, totalCashSpent);
};

// Must stand before CareerScoreDAO, which holds it by value in an optional and so needs the
// complete type. That is also why its stages use CareerStageStats and CareerStageChallenge by
// their outer names.
struct SideQuestsDAO {
  struct StageData {
    PROTO_RECORD(StageData);
    PROTO_FIELD(1, std::optional<std::string>, stageId);
    // Tags 3 to 6 and 10 match those of CareerScoreDAO::StageScore in type and purpose, but the
    // rest do not: tag 12 is a timestamp here and boxesWon there, and the challenges are at 14
    // instead of 9. Neither record can stand in for the other.
    PROTO_FIELD(3, int32_t, stars);
    PROTO_FIELD(4, int64_t, firstPlayedTimestamp);
    PROTO_FIELD(5, int32_t, points);
    PROTO_FIELD(6, float, secondsPlayed);
    PROTO_FIELD(10, std::optional<CareerStageStats>, stats);
    PROTO_FIELD(12, int64_t, lastPlayedTimestamp);
    PROTO_FIELD(13, bool, isBoxOpened);
    PROTO_FIELD(14, std::vector<CareerStageChallenge>, challenges);
  };

  struct SideQuestData {
    PROTO_RECORD(SideQuestData);
    PROTO_FIELD(1, std::optional<std::string>, sideQuestId);
    PROTO_FIELD(2, std::vector<StageData>, stages);
  };

  PROTO_RECORD(SideQuestsDAO);
  PROTO_FIELD(1, std::vector<SideQuestData>, sideQuests);
};

struct CareerScoreDAO {
  using StageChallenge = CareerStageChallenge;
  using StageStats = CareerStageStats;

  struct StageScore {
    PROTO_RECORD(StageScore);
    PROTO_FIELD(1, std::optional<std::string>, name);
    PROTO_FIELD(2, float, score);
    PROTO_FIELD(3, int32_t, stars);
    PROTO_FIELD(4, int64_t, timestamp);
    PROTO_FIELD(5, int32_t, points);
    PROTO_FIELD(6, float, secondsPlayed);
    PROTO_FIELD(7, int32_t, bestPosition);
    // Tells a real bestPosition of 0 from one that was never recorded, since both read as 0. Set
    // the two together.
    PROTO_FIELD(8, bool, isBestPositionSet);
    PROTO_FIELD(9, std::vector<StageChallenge>, challenges);
    PROTO_FIELD(10, std::optional<StageStats>, stats);
    PROTO_FIELD(11, int32_t, stars2);
    PROTO_FIELD(12, int32_t, boxesWon);
  };

  // Not the StageData of SideQuestsDAO: this one holds only identity and whether the stage is
  // passed, as the innermost level of sections, rooms and stages. Scores are kept apart, in
  // StageScore.
  struct StageData {
    PROTO_RECORD(StageData);
    PROTO_FIELD(1, std::optional<std::string>, idString);
    PROTO_FIELD(2, int32_t, idInt);
    PROTO_FIELD(3, bool, isPassed);
  };

  struct SectionRoomData {
    PROTO_RECORD(SectionRoomData);
    PROTO_FIELD(1, std::optional<std::string>, idString);
    PROTO_FIELD(2, int32_t, idInt);
    PROTO_FIELD(3, std::vector<StageData>, stageData);
  };

  struct SectionData {
    PROTO_RECORD(SectionData);
    PROTO_FIELD(1, std::optional<std::string>, idString);
    PROTO_FIELD(2, int32_t, idInt);
    PROTO_FIELD(3, std::vector<SectionRoomData>, sectionRooms);
  };

  struct ProgressForName {
    // The same kind of score list as the career's own stageScores, but filed under a name, so one
    // save can hold several sets of progress.
    PROTO_RECORD(ProgressForName);
    PROTO_FIELD(1, std::optional<std::string>, name);
    PROTO_FIELD(2, std::vector<StageScore>, stageScores);
  };

  struct VariantStages {
    struct StageOption {
      PROTO_RECORD(StageOption);
      PROTO_FIELD(1, int32_t, chosenVariant);
      PROTO_FIELD(2, int32_t, index);
      // Needed because chosenVariant 0 may be a choice or merely the default; read the variant
      // only when this is true.
      PROTO_FIELD(3, bool, isVariantChosen);
    };

    struct Stage {
      PROTO_RECORD(Stage);
      PROTO_FIELD(1, int32_t, chosenVariant);
      PROTO_FIELD(2, int32_t, index);
      PROTO_FIELD(3, bool, isVariantChosen);
      // The options repeat the first three fields of the stage but have no options of their own,
      // so choices nest one level deep.
      PROTO_FIELD(4, std::vector<StageOption>, options);
    };

    PROTO_RECORD(VariantStages);
    // Separate from the maxStageReached of the career, which has its own field; raising one does
    // not raise the other.
    PROTO_FIELD(1, int32_t, maxStageReached);
    PROTO_FIELD(2, std::vector<Stage>, stages);
  };

  PROTO_RECORD(CareerScoreDAO);
  PROTO_FIELD(1, std::vector<StageScore>, stageScores);
  PROTO_FIELD(2, int32_t, maxStageReached);
  PROTO_FIELD(3, std::vector<SectionData>, sections);
  PROTO_FIELD(4, std::vector<ProgressForName>, stageScoresForName);
  PROTO_FIELD(5, std::optional<VariantStages>, variantStages);
  // Absent when the save holds no side quests record, which differs from a record with an empty
  // list.
  PROTO_FIELD(6, std::optional<SideQuestsDAO>, sideQuestsDAO);
};

}  // namespace rivetta::ProtoModels
