// Stands between a home screen and a stage: its goals, its difficulty, and the boosters to take along. It
// spends nothing; the home screen takes the life and the boosters once the level has started. Each time it
// appears, also from under the shop, all boosters are off.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/helpers/ComponentPool.h"
#include "app/helpers/VisualStyleSet.h"
#include "app/navigation/UILayer.h"
#include "engine/core/Signal.h"
#include "match3/model/goals/GoalsDefinition.h"
#include "match3/model/level/Match3StagesDB.h"

namespace rivetta {

namespace NXMatch3 {
struct Match3GameParams;
}

class Label;
class PreGameDialogBoosterItem;
class RankedBoostersContainer;

// A home screen that starts the stage itself.
class IGameStarter {
 public:
  virtual ~IGameStarter() = default;
  virtual void StartGame(std::shared_ptr<NXMatch3::Match3GameParams> params) = 0;
};

class PreGameDialog : public UILayer {
 public:
  using Stage = NXMatch3::Match3StagesDB::Stage;
  using OnStart = std::function<void(std::shared_ptr<NXMatch3::Match3GameParams>)>;

  // Only the stage is needed. Play pops the dialog, and then calls `onStart` and `screen`, in that order.
  struct ShowParams {
    Stage* stage = nullptr;
    Handle<IGameStarter> screen{};
    Action onHide{};
    OnStart onStart{};
    std::string textToDisplay{};
    std::shared_ptr<NXMatch3::Match3GameParams> gameParams{};
    bool paysCash = false;  // rather than a star
  };

  // The goals of several boards, with one entry for each kind.
  struct StageGoalsConfig {
    std::vector<NXMatch3::GoalConfig> goals;

    void AddGoal(const NXMatch3::GoalConfig& newGoal);
  };

  std::vector<Handle<GameObject>> levelDifficultyWidgets;
  VisualStyleSet normalDifficultySlyle, hardDifficultySlyle, nightmareDifficultySlyle;
  Handle<Label> stageNameLabel;
  ComponentPool goalsPool;
  ComponentPool boostersPool;
  std::vector<Handle<GameObject>> widgetsToHide;
  // For a stage that teaches something, without and with a message.
  VisualStyleSet starStyle, cashNeededStyle;
  VisualStyleSet cashStyle;  // stands in for `starStyle`
  // For any other; the second is laid over the first.
  VisualStyleSet boostersStyle, boostersCashNeededStyle;
  VisualStyleSet collectableGoalStyle;
  std::vector<Handle<Label>> cashNeededText;
  Handle<RankedBoostersContainer> rankedBooster;

  void Show(ShowParams params);
  void Show(Stage* shownStage, Handle<IGameStarter> screen, Action onHide, OnStart onStart = {});
  const Stage& stage() const { return *shopParams.stage; }

  void OnBoosterClicked(const NXMatch3::BoosterConfig& booster, bool& isActive);
  void ButtonCallback_OnPlayButtonClicked();
  void ButtonCallback_Hide();
  void OnGoBack(NavigationManager&) override { ButtonCallback_Hide(); }

 private:
  void OnEnable() override { Init(); }
  void Init();
  void ShowTitleAndMessage();
  void ShowDifficulty();
  void ShowGoals();
  void ShowBoosters();
  void Close();

  ShowParams shopParams;
  std::vector<Handle<PreGameDialogBoosterItem>> usedBoosters;
};

}  // namespace rivetta
