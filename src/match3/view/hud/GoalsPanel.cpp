/*
 * Fills the panel from a stage and keeps its labels current. Init builds one widget per goal,
 * sizes the container to them and shows the score at once. Later scores only set a target, which
 * Update approaches frame by frame.
 */
#include "match3/view/hud/GoalsPanel.h"

#include <algorithm>
#include <utility>

#include "app/helpers/NXUtil.h"
#include "engine/core/Frame.h"
#include "match3/game/StageState.h"
#include "match3/model/settings/Match3Settings.h"
#include "match3/view/hud/GoalsPanelGoal.h"
#include "match3/view/hud/PooledColumn.h"

namespace rivetta::NXMatch3 {

void GoalsPanel::Init(std::shared_ptr<const StageState> stage) {
  SwitchTo(goalsDisplayStyle);
  stageState = std::move(stage);
  uiGoalsList =
      FillColumn<GoalsPanelGoal>(goalsPool, stageState->goals.allGoals,
                                 [](GoalsPanelGoal& widget, const auto& goal) { widget.Init(goal); });
  FitGoals();
  UpdateMovesCount();
  currentDisplayedScore = desiredScore = stageState->userScore();
  NXUtil::ChangeText(pointsLabel, currentDisplayedScore);
}

void GoalsPanel::FitGoals() {
  constexpr float margin = 8;
  // With limits of 2 and 4, six rows get a container four rows high and a scale of 4/6, while a
  // single row gets two rows of height at full size.
  const auto rows = static_cast<float>(uiGoalsList.size());
  RectTransform& container = goalsContainer->rect();
  container.SetSize(
      {container.size().x, Clamp(rows, fewestRows, mostRows) * goalsPool.templateHeight() + 2 * margin});
  goalsPool.parent->SetLocalScale(Vec3(mostRows / std::max(rows, mostRows)));
}

void GoalsPanel::UpdateMovesCount() { NXUtil::ChangeText(movesCountLabel, stageState->MovesRemaining()); }
void GoalsPanel::UpdateScore() { desiredScore = stageState->userScore(); }
void GoalsPanel::SetCoinsCount(std::int64_t count) { NXUtil::ChangeText(coinsCountLabel, count); }

GoalsPanelGoal* GoalsPanel::GetGoal(const GoalBase* goal) const {
  if (!goal) return nullptr;
  const auto widget =
      std::ranges::find_if(uiGoalsList, [goal](const auto& each) { return each->goal->IsCompatible(goal); });
  return widget == uiGoalsList.end() ? nullptr : widget->get();
}

void GoalsPanel::SwitchTo(const VisualStyleSet& style) {
  visibilityHelper.Clear();
  // Hidden first, so that the style applied next can show some of these again.
  visibilityHelper.SetActive(widgetsToHide, false);
  style.Apply(visibilityHelper);
  visibilityHelper.Complete();
}

// At a steady pace, or faster across a wide gap. At high frame rates both would round to nothing.
void GoalsPanel::Update() {
  // A score that drops leaves the label alone, as it only counts upwards. This return also keeps
  // the lower bound of the clamp below within the upper one.
  if (currentDisplayedScore >= desiredScore) return;
  const GeneralSettings& settings = Match3Settings::instance().generalSettings;
  const auto shown = static_cast<float>(currentDisplayedScore);
  const float steady = shown + settings.scoreSpeed * frame::Seconds();
  const float closing = Lerp(shown, static_cast<float>(desiredScore), frame::Seconds() * settings.lerpSpeed);
  // From 100 towards 200, a steady 101 and a closing 110 give 110. If both round back to 100, the
  // clamp still moves the label to 101.
  currentDisplayedScore =
      Clamp(RoundToInt(std::max(steady, closing)), currentDisplayedScore + 1, desiredScore);
  NXUtil::ChangeText(pointsLabel, currentDisplayedScore);
}

}  // namespace rivetta::NXMatch3
