// Shows and edits the move limit and the goals of the editor's level. It changes that level in place, after
// putting a copy in the history.
#pragma once

#include "editor/widgets/UIElementPool.h"
#include "engine/scene/Component.h"
#include "match3/model/goals/GoalsDefinition.h"

namespace rivetta {
class Label;
}

namespace rivetta::NXMatch3 {

class InGameLevelEditorScreen;
class SelectGoalDialog;

class LevelEditorGoalsPanel : public Component {
 public:
  Handle<Label> movesCountLabel;
  UIElementPool goalsPool;

  void Init(InGameLevelEditorScreen& editor);

  void ButtonCallback_MoreMoves() { AddMoves(1); }
  void ButtonCallback_LessMoves();
  void ButtonCallback_AddGoal();

  // A goal is known by its place in the list, and by what stood there when it was drawn.
  void Callback_OnSelectGoal(int index, const GoalConfig& goal);
  void Callback_OnDeleteGoal(int index, const GoalConfig& goal);
  void Callback_OnGoalChanged(int index, SelectGoalDialog& dialog);

 private:
  GoalsDefinition& goals() const;
  void AddMoves(int count);
  void OpenPicker(int index, const GoalConfig& goal, bool addGoal);
  bool CheckGoalIsThere(int index, const GoalConfig& goal, std::string_view purpose) const;

  Handle<InGameLevelEditorScreen> screen;
};

}  // namespace rivetta::NXMatch3
