/*
 * Steps the count of passed stages and shows the stage that results. The count lives in the stage
 * database alone, so the label is read back from there after each step and on each enabling.
 */
#include "app/settings/StageSelectionScreen.h"

#include <fmt/core.h>

#include <algorithm>

#include "app/helpers/NXUtil.h"
#include "app/navigation/NavigationManager.h"
#include "match3/model/level/Match3StagesDB.h"

namespace rivetta {

void StageSelectionScreen::Show() { NavigationManager::instance()->Push(this); }
void StageSelectionScreen::ButtonCallback_OnBack() { NavigationManager::instance()->Pop(); }

void StageSelectionScreen::MoveBy(int stages) {
  auto* list = NXMatch3::Match3StagesDB::instance();
  if (!list || list->stages.empty()) return;
  // The limit is the last index: with 50 stages the count stays within 0 and 49. An empty list has
  // to return earlier, since it would put the upper bound at -1, below the lower one.
  list->SetStagesPassed(
      std::clamp(list->stagesPassed() + stages, 0, static_cast<int>(list->stages.size()) - 1));
  RefreshLabel();
}

void StageSelectionScreen::RefreshLabel() {
  auto* list = NXMatch3::Match3StagesDB::instance();
  const auto* stage = list ? list->currentStage() : nullptr;
  if (!stage) return;
  const auto level = stage->allLevelReferences().front();
  // The format is known only at run time, and may leave arguments out, as the default does with
  // the last two.
  NXUtil::ChangeText(stageLabel, fmt::format(fmt::runtime(stageNameFormat), stage->index, level.levelName,
                                             level.levelDBName, EnumName(stage->difficulty)));
}

}  // namespace rivetta
