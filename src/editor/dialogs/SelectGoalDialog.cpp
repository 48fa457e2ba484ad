/*
 * Lets the user choose one kind of goal and its count. Init lays out a card for each available
 * kind and starts from the caller's goal. Card clicks and the count buttons change selectedConfig,
 * and OnChange then shows it on the large tile. The caller's goalConfig in initParams stays as it
 * was, so the result must be read from selectedConfig.
 */
#include "editor/dialogs/SelectGoalDialog.h"

#include "match3/view/hud/GoalsPanelGoal.h"

namespace rivetta::NXMatch3 {

std::vector<GoalConfig> SelectGoalDialog::GetAvailableGoalConfigs() {
  using enum ChipType;
  std::vector<GoalConfig> kinds{{.chipType = Chip, .itemColor = ItemColor::AnyColor}};
  for (int color = 0; color < usualColorCount; ++color)
    kinds.push_back({.itemColor = static_cast<ItemColor>(color)});
  kinds.push_back({.chipType = MonsterChip, .itemColor = ItemColor::AnyColor});
  for (const ChipType type :
       {Box, Chain, Carpet, BurriedElement, BunnyChip, FallingGingerbreadMan, GrowingElementPiece}) {
    kinds.push_back({.chipType = type, .itemColor = ItemColor::Uncolored});
  }
  return kinds;
}

void SelectGoalDialog::Show(InitParams params) {
  initParams = std::move(params);
  Init();
  NavigationManager::instance()->Push(this);
}

void SelectGoalDialog::Init() {
  selectedConfig = initParams.goalConfig;
  const std::vector<GoalConfig> kinds = GetAvailableGoalConfigs();
  const float step = goalsPool.templateWidth(), width = step * static_cast<float>(kinds.size());
  RectTransform& row = goalsPool.parent->rect();
  row.SetSize({width, row.size().y});

  // Centres the row about 0: three cards of 79 make a width of 237 and stand at -79, 0 and 79.
  float x = (step - width) / 2;
  goalsPool.ShowEach<GoalsPanelGoal>(kinds, [&](GoalsPanelGoal& widget, const GoalConfig& kind) {
    widget.gameObject().SetLocalPosition({std::exchange(x, x + step), 0, 0});
    widget.Init(kind, std::bind_front(&SelectGoalDialog::Callback_OnSelectGoal, this), nullptr);
  });
  OnChange();
}

void SelectGoalDialog::Callback_OnSelectGoal(GoalsPanelGoal& goal) {
  // A click on the kind already chosen must not reset its count.
  if (goal.goalConfig.IsCompatible(selectedConfig)) return;
  const int previousCount = std::exchange(selectedConfig, goal.goalConfig).collectCount;
  // The card's own count has just replaced the old one. Only plain chips take the old count over,
  // so going from a goal of 12 to chips of any colour keeps 12.
  if (selectedConfig.chipType == ChipType::Chip) selectedConfig.collectCount = previousCount;
  OnChange();
}

void SelectGoalDialog::ButtonCallback_OnRemoveCollectCount() {
  // Stops at 0, so the count never goes negative; from 1 it steps down to "collect all".
  if (selectedConfig.collectCount != 0) SetCollectCount(selectedConfig.collectCount - 1);
}

void SelectGoalDialog::SetCollectCount(int count) {
  selectedConfig.collectCount = count;
  OnChange();
}

void SelectGoalDialog::OnChange() { bigGoal->Init(selectedConfig, nullptr, nullptr); }

void SelectGoalDialog::ButtonCallback_OnBack() {
  if (!initParams.onDone) return NavigationManager::instance()->Pop();
  Call(initParams.onDone, *this);
}

}  // namespace rivetta::NXMatch3
