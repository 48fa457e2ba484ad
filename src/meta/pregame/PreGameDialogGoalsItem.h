// One goal in the pre-game dialog: a picture and how many.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "match3/model/goals/GoalsDefinition.h"
#include "match3/model/level/Match3StagesDB.h"

namespace rivetta {

class Image;
class Label;

struct PreGameDialogGoalItemVisualConfig {
  Handle<GameObject> visual;
  Handle<Image> image;
  Handle<Label> label;
};

class PreGameDialogGoalsItem : public Component {
 public:
  // A look for a goal that the settings have no display sprite for.
  struct NamedSprite {
    NXMatch3::ChipType chipType = NXMatch3::ChipType::Chip;
    NXMatch3::GoalType goalType = NXMatch3::GoalType::CollectItems;
    NXMatch3::ItemColor itemColor = NXMatch3::ItemColor::Red;
    bool useItemColor = false;
    PreGameDialogGoalItemVisualConfig iconWithText;

    bool IsMatching(const NXMatch3::GoalConfig& goal) const {
      return goalType == goal.goalType && chipType == goal.chipType &&
             (!useItemColor || itemColor == goal.itemColor);
    }
  };

  std::vector<NamedSprite> namedSprites;
  std::vector<Handle<GameObject>> widgetsToHide;
  PreGameDialogGoalItemVisualConfig genericIconWithText;

  void Init(const NXMatch3::GoalConfig& goal, const NXMatch3::Match3StagesDB::Stage& stage);
};

}  // namespace rivetta
