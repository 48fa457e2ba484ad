/*
 * Edits the move limit and the goals directly in the screen's level. Each edit follows the same
 * order: RegisterUndo while the level is still unchanged, then the change, then OnChange. Init has
 * to come first, as it sets the screen through which the level is reached. The goal widgets hand
 * back the index and the goal they were drawn with, and these are checked against the list before
 * anything is replaced or deleted.
 */
#include "editor/LevelEditorGoalsPanel.h"

#include "app/helpers/NX.h"
#include "app/navigation/NavigationManager.h"
#include "editor/InGameLevelEditorScreen.h"
#include "editor/dialogs/SelectGoalDialog.h"
#include "engine/core/Log.h"
#include "engine/ui/Label.h"
#include "match3/view/hud/GoalsPanelGoal.h"

namespace rivetta::NXMatch3 {

GoalsDefinition& LevelEditorGoalsPanel::goals() const { return screen->level().goals; }

void LevelEditorGoalsPanel::Init(InGameLevelEditorScreen& editor) {
  screen = editor;
  NXUtil::ChangeText(movesCountLabel, goals().movesCount);
  goalsPool.ShowColumn<GoalsPanelGoal>(goals().goals.size(), [this](GoalsPanelGoal& widget, int index) {
    // A copy, which the callbacks keep, so that a later click can be compared with what the list
    // holds by then.
    const GoalConfig goal = goals().goals[index];
    widget.Init(
        goal, [=, this](GoalsPanelGoal&) { Callback_OnSelectGoal(index, goal); },
        [=, this](GoalsPanelGoal&) { Callback_OnDeleteGoal(index, goal); });
  });
}

void LevelEditorGoalsPanel::ButtonCallback_LessMoves() {
  // The limit stays at 1 or more; at 1 the click leaves no step in the history either.
  if (goals().movesCount > 1) AddMoves(-1);
}

void LevelEditorGoalsPanel::AddMoves(int count) {
  screen->RegisterUndo();
  goals().movesCount += count;
  screen->OnChange();
}

// The index 0 is only a filler: a new goal goes to the end of the list.
void LevelEditorGoalsPanel::ButtonCallback_AddGoal() { OpenPicker(0, {}, true); }

void LevelEditorGoalsPanel::Callback_OnSelectGoal(int index, const GoalConfig& goal) {
  if (CheckGoalIsThere(index, goal, "selected")) OpenPicker(index, goal, false);
}

void LevelEditorGoalsPanel::OpenPicker(int index, const GoalConfig& goal, bool addGoal) {
  SelectGoalDialog::instance()->Show(
      {screen->level(), goal, addGoal,
       std::bind_front(&LevelEditorGoalsPanel::Callback_OnGoalChanged, this, index)});
}

void LevelEditorGoalsPanel::Callback_OnDeleteGoal(int index, const GoalConfig& goal) {
  // The index decides which goal goes, so of two equal goals the clicked one is erased.
  if (!CheckGoalIsThere(index, goal, "deleted")) return;
  screen->RegisterUndo();
  goals().goals.erase(goals().goals.begin() + index);
  screen->OnChange();
}

void LevelEditorGoalsPanel::Callback_OnGoalChanged(int index, SelectGoalDialog& dialog) {
  // The picker closes first, and so on every path, including those that drop the choice.
  NavigationManager::instance()->Pop();
  const GoalConfig &old = dialog.initParams.goalConfig, &selected = dialog.selectedConfig;
  if (dialog.initParams.addGoal) {
    screen->RegisterUndo();
    goals().goals.push_back(selected);
  } else {
    // Confirming the same goal with the same count returns early, so it adds no undo step that
    // would change nothing.
    const bool isUnchanged = old.IsCompatible(selected) && old.collectCount == selected.collectCount;
    if (isUnchanged || !CheckGoalIsThere(index, old, "selected")) return;
    screen->RegisterUndo();
    goals().goals[index] = selected;
  }
  screen->OnChange();
}

bool LevelEditorGoalsPanel::CheckGoalIsThere(int index, const GoalConfig& goal,
                                             std::string_view purpose) const {
  // The index is tested before the element is read, as the list may have become shorter since the
  // widget was drawn or the picker opened.
  if (NX::IsIndexValid(index, goals().goals) && goals().goals[index] == goal) return true;
  log::Error("Did not find the goal that needs to be {}", purpose);
  return false;
}

}  // namespace rivetta::NXMatch3
