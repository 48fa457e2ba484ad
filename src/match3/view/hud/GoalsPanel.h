// The moves left, the goals and the score of a stage; after a win, its coins in place of the goals.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "app/helpers/ComponentPool.h"
#include "app/helpers/VisibilityHelper.h"
#include "app/helpers/VisualStyleSet.h"

namespace rivetta {
class Label;
}

namespace rivetta::NXMatch3 {

class GoalBase;
class GoalsPanelGoal;
struct StageState;

class GoalsPanel : public Component {
 public:
  void Init(std::shared_ptr<const StageState> stage);
  void UpdateMovesCount();
  // The label then counts up to it.
  void UpdateScore();
  void ShowCoins() { SwitchTo(coinsDisplayStyle); }
  void SetCoinsCount(std::int64_t count);

  // The widget that a board's goal is counted in, or null.
  GoalsPanelGoal* GetGoal(const GoalBase* goal) const;

  std::vector<Handle<GameObject>> widgetsToHide;
  VisualStyleSet goalsDisplayStyle;
  VisualStyleSet coinsDisplayStyle;
  ComponentPool goalsPool;
  Handle<Label> movesCountLabel;
  // Takes the height of the goals, within these numbers of rows; more than that are shrunk to fit.
  Handle<GameObject> goalsContainer;
  float fewestRows = 2;
  float mostRows = 4;
  Handle<GameObject> coinsTransform;
  Handle<Label> coinsCountLabel;
  Handle<Label> pointsLabel;

 private:
  void Update() override;
  void SwitchTo(const VisualStyleSet& style);
  void FitGoals();

  std::vector<Handle<GoalsPanelGoal>> uiGoalsList;
  std::shared_ptr<const StageState> stageState;
  // Switches the displays in one pass, so that the last wish for an object wins.
  VisibilityHelper visibilityHelper;
  int currentDisplayedScore = 0;
  int desiredScore = 0;
};

}  // namespace rivetta::NXMatch3
