/*
 * Chooses the list of stages to play and keeps the player's progress in one save model that its
 * stages share. After instance() loads a list, UpdateData() gives each stage its number and the
 * pointer back to the list, which its progress methods need. A stage holds no progress itself:
 * model() finds its record by index, and the game handlers change that record and then save the
 * whole model.
 */
#include "match3/model/level/Match3StagesDB.h"

#include <algorithm>
#include <utility>

#include "app/singletons/PerRun.h"
#include "engine/assets/Resources.h"
#include "match3/game/Match3Game.h"
#include "match3/game/Match3GameListener.h"
#include "match3/game/StageState.h"
#include "match3/model/level/LevelDB.h"
#include "messages/backend/ProtoModelExtensions.h"
#include "services/analytics/StageEvents.h"
#include "services/experiments/NXTest.h"
#include "services/storage/FileIOChanges.h"
#include "services/storage/ProtoIO.h"

namespace rivetta::NXMatch3 {
namespace {

constexpr int longestCountedRun = 4;

struct LoadedList {
  std::string experimentName;  // as it was when `stages` was chosen
  Match3StagesDB* stages = nullptr;
};

PerRun<LoadedList> loadedList;

}  // namespace

LevelDB* Match3StagesDB::LevelReference::levelDB() const {
  return levelDBName.empty() ? LevelDB::instance() : LevelDB::NamedInstance(levelDBName);
}

const LevelDefinition* Match3StagesDB::LevelReference::level() const {
  const LevelDB* database = levelDB();
  return database ? database->Get(levelName) : nullptr;
}

void Match3StagesDB::Stage::Init(Match3StagesDB* owner, int position) {
  stages = owner;
  index = position;
}

// The list replaces levelReference instead of adding to it, so the result is never empty.
std::vector<Match3StagesDB::LevelReference> Match3StagesDB::Stage::allLevelReferences() const {
  return multiLevelReference.empty() ? std::vector{levelReference} : multiLevelReference;
}

bool Match3StagesDB::Stage::shouldUseStarDialog() const {
  const LevelDefinition* level = levelReference.level();
  return showStarDialog || (level && !level->tutorialMatches.empty());
}

void Match3StagesDB::Stage::SetIsIntroMessageShown(bool isShown) {
  model().isIntroMessageShown = isShown;
  stages->SaveModel();
}

void Match3StagesDB::Stage::OnGameStarted(const GameStartedParams& params) {
  ++model().timesPlayed;
  stages->SaveModel();
  Analytics::StageStartedEvent(params.stageState).Send();
}

void Match3StagesDB::Stage::OnGameComplete(const GameCompleteParams& params) {
  if (params.isWin) {
    model().isPassed = true;
    // Only a win on the first unpassed stage moves the player on: with 7 stages passed, winning
    // index 7 makes it 8, while replaying index 3 leaves it at 7.
    if (index == stages->passedStages()) ++stages->model.passedStages;
    stages->SaveModel();
    Analytics::StageCompletedEvent(params.stageState).Send();
    return;
  }

  // Takes back the try that OnGameStarted() counted, so a first visit goes from 1 back to 0 and
  // PassedStagesInRow() still sees the stage as unplayed. When there is no game to ask, the try
  // stays counted.
  if (params.game && !params.game->hasPlayedAnyMoves()) {
    model().timesPlayed = std::max(timesPlayed() - 1, 0);
    stages->SaveModel();
  }
  if (params.stageState && params.stageState->userMovesCount() > 0) {
    Analytics::StageFailedEvent(params.stageState).Send();
  }
}

Match3StagesDB* Match3StagesDB::instance() {
  const std::string experimentName = NXTest::stagesDBName();
  // A name whose list failed to load is remembered with the fallback list, so it is not tried
  // again until the name changes. If both loads failed, the pointer is null and the next call
  // tries again.
  if (loadedList->stages && loadedList->experimentName == experimentName) return loadedList->stages;

  Match3StagesDB* list = experimentName.empty() ? nullptr : resources::Load<Match3StagesDB>(experimentName);
  if (!list) list = resources::Load<Match3StagesDB>(typeName);
  *loadedList = {experimentName, list};
  if (list) {
    list->UpdateData();
    FileIOChanges::instance().OnChange({*list, &Match3StagesDB::ReloadModel});
  }
  return list;
}

void Match3StagesDB::UpdateData() {
  for (int index = 0; Stage & stage : stages) stage.Init(this, index++);
  ReloadModel();
}

Match3StagesDB::Stage* Match3StagesDB::currentStage() {
  // Must come before the clamp, whose upper bound would be -1 here. With 50 stages all passed, the
  // clamp turns 50 into the last index, 49.
  if (stages.empty()) return nullptr;
  return &stages[std::clamp(passedStages(), 0, static_cast<int>(stages.size()) - 1)];
}

Match3StagesDB::Stage* Match3StagesDB::GetStageForLevelName(std::string_view levelDBName,
                                                            std::string_view levelName) {
  const LevelReference wanted{std::string(levelDBName), std::string(levelName)};
  for (Stage& stage : stages) {
    if (stage.levelReference == wanted || std::ranges::count(stage.multiLevelReference, wanted) > 0)
      return &stage;
  }
  return nullptr;
}

void Match3StagesDB::SetStagesPassed(int count) {
  model.passedStages = count;
  SaveModel();
}

int Match3StagesDB::PassedStagesInRow(int maxStage) {
  const Stage* current = currentStage();
  if (!current || current->timesPlayed() > 0) return 0;

  int count = 0;
  // If the stages going back from the current one took 1, 1, 3 and 1 tries, the walk stops at the
  // third and returns 3.
  for (int index = current->index - 1; index >= std::max(maxStage, 0); --index) {
    const bool tookSeveralTries = stages[index].timesPlayed() > 1;
    if (++count == longestCountedRun || tookSeveralTries) break;
  }
  return count;
}

// The reference is for use at once: a later call may add a record, and a reload replaces them all.
// The lookup goes by index alone, and an existing record keeps the name and boosters it was made
// with.
ProtoModels::Match3Stages::Stage& Match3StagesDB::GetModelForStage(const Stage& stage) {
  for (auto& record : model.stages) {
    if (record.stageIndex == stage.index) return record;
  }

  auto& record = model.stages.emplace_back();
  record.stageIndex = stage.index;
  record.stageName = stage.levelReference.levelName;
  for (BoosterType booster : stage.forbittenBoosters) {
    record.forbittenBoosters.push_back(BoosterConfig::BoosterToProtoType(booster));
  }
  SaveModel();
  return record;
}

void Match3StagesDB::SaveModel() const { ProtoIO::SaveToFileCS(progressFilename, model); }

void Match3StagesDB::ReloadModel() {
  model = ProtoIO::LoadFromFileLocal<ProtoModels::Match3Stages>(progressFilename)
              .value_or(ProtoModels::Match3Stages{});
}

void Match3StagesDB::ResetAll() {
  model = {};
  SaveModel();
}

ProtoModels::Match3Stages Match3StagesDB::ModelFromData(const ProtoModels::CloudSyncData* snapshot) const {
  const auto* file = ProtoModels::ProtoModelExtensions::GetFile(snapshot, progressFilename);
  if (!file || !file->data) return model;
  return ProtoIO::LoadFromBase64String<ProtoModels::Match3Stages>(*file->data).value_or(model);
}

}  // namespace rivetta::NXMatch3
