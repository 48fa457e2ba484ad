/*
 * Turns one goal into a picture and a number. The general icon is tried first, and the named looks
 * are used only when no display sprite was found.
 */
#include "meta/pregame/PreGameDialogGoalsItem.h"

#include "app/helpers/NXUtil.h"
#include "match3/model/level/LevelDefinition.h"
#include "meta/pregame/DisplaySprite.h"

namespace rivetta {

namespace {

// A goal for everything present at the start is summed over all boards of the stage: 12 and 8
// matching chips give 20. References without a level add nothing.
int CountToCollect(const NXMatch3::GoalConfig& goal, const NXMatch3::Match3StagesDB::Stage& stage) {
  if (!goal.isCollectAllPresentAtStart()) return goal.collectCount;
  int count = 0;
  for (const auto& reference : stage.allLevelReferences()) {
    if (const auto* level = reference.level()) count += level->CountChips(goal.chipType);
  }
  return count;
}

}  // namespace

void PreGameDialogGoalsItem::Init(const NXMatch3::GoalConfig& goal,
                                  const NXMatch3::Match3StagesDB::Stage& stage) {
  // Has to come first, because the early return below leaves the named looks untouched.
  NXUtil::Hide(widgetsToHide);
  const int count = CountToCollect(goal, stage);
  if (ShowDisplaySprite(genericIconWithText.image, goal.chipType, goal.itemColor)) {
    NXUtil::Show(genericIconWithText.visual);
    return NXUtil::ChangeText(genericIconWithText.label, count);
  }
  for (const NamedSprite& named : namedSprites) {
    NXUtil::SetActive(named.iconWithText.visual, named.IsMatching(goal));
    NXUtil::ChangeText(named.iconWithText.label, count);
  }
}

}  // namespace rivetta
