// One goal as an icon with a count, or with a tick once it is met. The level editor uses it too, for a goal
// that is still only a configuration and can be selected or deleted.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "match3/model/goals/MultiLevelGoals.h"

namespace rivetta {
class Image;
class Label;
struct ComponentPool;
}  // namespace rivetta

namespace rivetta::NXMatch3 {

class GoalsPanelGoal : public Component {
 public:
  using Callback = std::function<void(GoalsPanelGoal&)>;

  // Icons for the goals that the settings have no display sprite for.
  struct ChipDescriptor {
    ItemColor color = ItemColor::Red;
    Handle<GameObject> container;
  };
  struct ChipTypeDescriptor {
    ChipType chipType = ChipType::Chip;
    Handle<GameObject> container;
  };

  // The goal must last for as long as the count is updated.
  void Init(const MultiLevelGoals::Goal& shownGoal);
  void Init(const GoalConfig& config, Callback select, Callback remove);
  void UpdateCollectedCount();

  void buttonCallback_OnSelect();
  void ButtonCallback_OnDelete();

  Handle<Image> genericChipImage;
  std::vector<ChipDescriptor> chips;
  std::vector<ChipTypeDescriptor> chipsTypes;
  std::vector<Handle<GameObject>> widgetsToHide;
  Handle<Label> collectedCount;
  Handle<GameObject> completeTickMark;

  const MultiLevelGoals::Goal* goal = nullptr;
  GoalConfig goalConfig;

 private:
  void ShowIcon(const GoalConfig& config);
  void ShowComplete(bool isComplete);

  Callback onDelete;
  Callback onSelect;
};

// Refills a pool of these widgets with the goals that are not met yet. A long row is shrunk to fit.
void ShowOpenGoals(ComponentPool& pool, const MultiLevelGoals& goals);

}  // namespace rivetta::NXMatch3
