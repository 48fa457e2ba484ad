/*
 * Shows a goal's icon with either a count or a tick. A widget is set up from a live goal, whose
 * count can be refreshed, or from a bare configuration with callbacks. Both ways share the icon
 * choice.
 */
#include "match3/view/hud/GoalsPanelGoal.h"

#include <algorithm>
#include <utility>

#include "app/helpers/ComponentPool.h"
#include "app/helpers/NXUtil.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "match3/model/settings/Match3Settings.h"

namespace rivetta::NXMatch3 {

void GoalsPanelGoal::Init(const MultiLevelGoals::Goal& shownGoal) {
  goal = &shownGoal;
  ShowIcon(goal->config);
  NXUtil::ChangeText(collectedCount, goal->RemainingCount());
  ShowComplete(false);
}

// Leaves the goal pointer untouched, so it does not prepare the widget for UpdateCollectedCount,
// which reads through that pointer.
void GoalsPanelGoal::Init(const GoalConfig& config, Callback select, Callback remove) {
  goalConfig = config;
  onSelect = std::move(select);
  onDelete = std::move(remove);
  ShowIcon(config);
  NXUtil::ChangeText(collectedCount,
                     config.isCollectAllPresentAtStart() ? "All" : std::to_string(config.collectCount));
  ShowComplete(false);
}

void GoalsPanelGoal::UpdateCollectedCount() {
  // Collecting 12 of 10 would leave -2; the label stops at 0.
  NXUtil::ChangeText(collectedCount, std::max(goal->RemainingCount(), 0));
  ShowComplete(goal->isComplete());
}

void GoalsPanelGoal::buttonCallback_OnSelect() { Call(onSelect, *this); }
void GoalsPanelGoal::ButtonCallback_OnDelete() { Call(onDelete, *this); }

void GoalsPanelGoal::ShowIcon(const GoalConfig& config) {
  // Clears the icon of an earlier use, as widgets are pooled. A display sprite returns early and
  // leaves the containers below as this call left them.
  NXUtil::Hide(widgetsToHide);
  if (const auto* display =
          Match3Settings::instance().GetChipDisplaySettings(config.chipType, config.itemColor)) {
    NXUtil::SetSprite(genericChipImage, Sprite::Find(display->displaySprite));
    return NXUtil::Show(genericChipImage);
  }
  for (const auto& [color, container] : chips) {
    NXUtil::SetActive(container, config.chipType == ChipType::Chip && config.itemColor == color);
  }
  for (const auto& [chipType, container] : chipsTypes)
    NXUtil::SetActive(container, config.chipType == chipType);
}

void GoalsPanelGoal::ShowComplete(bool isComplete) {
  NXUtil::SetActive(completeTickMark, isComplete);
  NXUtil::SetActive(collectedCount, !isComplete);
}

void ShowOpenGoals(ComponentPool& pool, const MultiLevelGoals& goals) {
  pool.Clear();
  for (const auto* goal : goals.GetActiveGoals()) pool.Next<GoalsPanelGoal>(true)->Init(*goal);
  pool.HideNotUsed();

  constexpr float mostAtFullSize = 4;
  const auto shown = static_cast<float>(goals.GetActiveGoals().size());
  // Five goals give a scale of 0.8. Up to four stay at full size, and the maximum also prevents a
  // division by zero when none are open.
  pool.parent->SetLocalScale(Vec3(mostAtFullSize / std::max(shown, mostAtFullSize)));
}

}  // namespace rivetta::NXMatch3
