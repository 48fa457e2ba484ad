// The stages of the game in play order, and the player's progress through them. Every change of the
// progress is saved at once, and even a read may save, since a stage's record is made on first use.
// A cloud reload can replace the progress in any frame, so nothing outside points into it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Fields.h"
#include "match3/model/level/BoosterConfig.h"
#include "messages/save/Match3Stages.h"

namespace rivetta::ProtoModels {
struct CloudSyncData;
}

namespace rivetta::NXMatch3 {

class LevelDB;
struct GameCompleteParams;
struct GameStartedParams;
struct LevelDefinition;

class Match3StagesDB {
 public:
  struct LevelReference {
    std::string levelDBName;  // empty for the default database
    std::string levelName;
    RIVETTA_FIELDS(levelDBName, levelName)

    LevelDB* levelDB() const;
    // Null when there is no such level.
    const LevelDefinition* level() const;
    bool operator==(const LevelReference&) const = default;
  };

  struct Alternative {
    LevelReference levelReference;
    RIVETTA_FIELDS(levelReference)
  };

  class Stage {
   public:
    enum class Difficulty { Normal, Hard, Nightmare };

    Difficulty difficulty = Difficulty::Normal;
    LevelReference levelReference;
    std::vector<LevelReference> multiLevelReference;  // the boards of a stage that has several
    std::vector<Alternative> alternatives;
    int coinsCount = 0;
    std::vector<BoosterType> forbittenBoosters;
    bool hideUIElements = false;
    bool showStarDialog = false;
    std::vector<std::string> startMessages;
    RIVETTA_FIELDS(difficulty, levelReference, multiLevelReference, alternatives, coinsCount,
                   forbittenBoosters, hideUIElements, showStarDialog, startMessages)

    int index = 0;

    void Init(Match3StagesDB* owner, int position);

    std::vector<LevelReference> allLevelReferences() const;
    bool shouldUseStarDialog() const;

    int timesPlayed() const { return model().timesPlayed; }
    bool isPassed() const { return model().isPassed; }
    bool isIntroMessageShown() const { return model().isIntroMessageShown; }
    void SetIsIntroMessageShown(bool isShown);

    void OnGameStarted(const GameStartedParams& params);
    // Leaving a stage without a move does not count as having played it.
    void OnGameComplete(const GameCompleteParams& params);

   private:
    ProtoModels::Match3Stages::Stage& model() const { return stages->GetModelForStage(*this); }

    Match3StagesDB* stages = nullptr;
  };

  static constexpr std::string_view typeName = "NXMatch3.Match3StagesDB";
  static constexpr std::string_view progressFilename = "st.bytes";

  std::vector<BoosterConfig> defaultBoosters;
  std::vector<Stage> stages;
  int limit = 0;
  RIVETTA_FIELDS(defaultBoosters, stages, limit)

  // The list that the experiment names, or else the usual one; null when neither can be loaded.
  // A list that was once loaded lives until the application shuts down.
  static Match3StagesDB* instance();

  // Numbers the stages and loads the progress. The list must not move afterwards.
  void UpdateData();

  // The last stage once all are passed; null only for an empty list.
  Stage* currentStage();
  Stage* GetStageForLevelName(std::string_view levelDBName, std::string_view levelName);

  int passedStages() const { return model.passedStages; }
  int stagesPassed() const { return model.passedStages; }
  void SetStagesPassed(int count);
  // How many stages before the current one, back to maxStage, were passed at the first try; the one
  // that ends the run is counted too. At most 4, and 0 once the current stage has been played.
  int PassedStagesInRow(int maxStage);

  void SaveModel() const;
  void ReloadModel();
  void ResetAll();
  // The progress in a cloud snapshot, or a copy of ours when it has none that can be read.
  ProtoModels::Match3Stages ModelFromData(const ProtoModels::CloudSyncData* snapshot) const;

 private:
  ProtoModels::Match3Stages::Stage& GetModelForStage(const Stage& stage);

  ProtoModels::Match3Stages model;
};
RIVETTA_ENUM_NAMES(Match3StagesDB::Stage::Difficulty, Normal, Hard, Nightmare)

}  // namespace rivetta::NXMatch3
