// Picks what a goal collects, and how many. With a callback the caller pops the dialog; without, it pops
// itself.
#pragma once

#include <functional>
#include <vector>

#include "app/navigation/NavigationManager.h"
#include "editor/widgets/UIElementPool.h"
#include "match3/model/goals/GoalsDefinition.h"
#include "match3/model/level/LevelDefinition.h"

namespace rivetta::NXMatch3 {

class GoalsPanelGoal;

class SelectGoalDialog : public Component {
 public:
  struct InitParams {
    LevelDefinition level;  // the caller's, which the dialog does not read
    GoalConfig goalConfig;
    bool addGoal = false;  // for the caller to read back
    std::function<void(SelectGoalDialog&)> onDone;
  };

  UIElementPool goalsPool;
  Handle<GoalsPanelGoal> bigGoal;
  InitParams initParams;
  GoalConfig selectedConfig;

  static SelectGoalDialog* instance() { return NavigationManager::Find<SelectGoalDialog>(); }
  static std::vector<GoalConfig> GetAvailableGoalConfigs();

  void Show(InitParams params);
  void Init();

  void Callback_OnSelectGoal(GoalsPanelGoal& goal);
  void ButtonCallback_OnCollectAll() { SetCollectCount(0); }
  void ButtonCallback_OnAddCollectCount() { SetCollectCount(selectedConfig.collectCount + 1); }
  void ButtonCallback_OnRemoveCollectCount();
  void ButtonCallback_OnBack();

 private:
  void SetCollectCount(int count);
  void OnChange();
};

}  // namespace rivetta::NXMatch3
