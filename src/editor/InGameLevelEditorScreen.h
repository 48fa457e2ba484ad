// The level editor: one level with its undo and redo history, painted cell by cell with the selected tool.
//
// Every change ends in OnChange, which redraws and, while an editor file is open, writes that file. A change
// that alters nothing leaves no trace in the history. It paints only while it is the top layer. Changes that
// no file holds are kept as a draft beside the files while they are edited, so that however the game ends,
// the next visit offers them back; opening another level drops them only on the designer's word. Should the
// draft fail, leaving the editor and closing the game ask first as well.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "editor/LevelBoardView.h"

namespace rivetta {
class Camera;
class Label;
}  // namespace rivetta

namespace rivetta::NXMatch3 {

class GenericLevelEditorTool;
class LevelEditorGoalsPanel;
class LevelEditorSlot;
class LevelSettingsDialog;
struct ListItem;

class InGameLevelEditorScreen : public LevelBoardView {
 public:
  struct State {
    LevelDefinition level;
    std::optional<std::filesystem::path> savedLevelPath;  // of the open file
    std::vector<LevelDefinition> undo;                    // oldest first
    std::vector<LevelDefinition> redo;                    // the most recently undone last
    // Whether the open file holds the level and its history as they are.
    bool isWritten = true;
    // Work taken back from a draft is work that no file holds, even without a history.
    bool isTakenBack = false;

    // Keeps a held tool from working on the cell that it has just changed.
    Handle<GenericLevelEditorTool> lastUsedTool;
    IntVector2 lastUsedPosition;
  };

  std::string levelToOpen;
  int maxUndo = 20;
  Handle<Camera> mainCamera;
  Handle<GameObject> toolsContainer;
  Handle<Label> redoCount, undoCount, autosaveText;
  Handle<GameObject> levelContainerEdge;  // sized to the scaled board
  Handle<GameObject> toolFollower;        // follows the pointer over the board
  Handle<GameObject> toolFollowerInner;   // holds a copy of the selected tool's button
  Handle<LevelEditorGoalsPanel> goalsPanel;

  State state;
  LevelDefinition& level() { return state.level; }

  // Tools

  void SetActiveTool(GenericLevelEditorTool& tool);
  void ApplyActiveToolOnPosition(IntVector2 position);
  void ApplyActiveToolOnWholeLevel();
  void Callback_OnPressed(const LevelEditorSlot& levelEditorSlot);
  void Callback_ApplyToAll() { ApplyActiveToolOnWholeLevel(); }
  // A tool's report of a finished edit, which may belong to no cell.
  void OnToolChangedSlot(const LevelDefinition& newLevel, std::optional<IntVector2> slot, bool changed);

  // History

  void RegisterUndo() { RegisterUndo(state.level); }
  void RegisterUndo(LevelDefinition prevLevel);
  void Callback_OnUndo() { TravelThroughHistory(state.undo, state.redo); }
  void Callback_Redo() { TravelThroughHistory(state.redo, state.undo); }
  void OnChange();
  void ShowLevel();

  // Size and settings

  void ChangeLevelSize(IntVector2 sizeAdd, IntVector2 offset);
  void Callback_TopAddColumn() { ChangeLevelSize({0, 1}, {0, 0}); }
  void Callback_TopRemoveColumn() { ChangeLevelSize({0, -1}, {0, 0}); }
  void Callback_BottomAddColumn() { ChangeLevelSize({0, 1}, {0, 1}); }
  void Callback_BottomRemoveColumn() { ChangeLevelSize({0, -1}, {0, -1}); }
  void Callback_LeftAddColumn() { ChangeLevelSize({1, 0}, {1, 0}); }
  void Callback_LeftRemoveColumn() { ChangeLevelSize({-1, 0}, {-1, 0}); }
  void Callback_RightAddColumn() { ChangeLevelSize({1, 0}, {0, 0}); }
  void Callback_RightRemoveColumn() { ChangeLevelSize({-1, 0}, {0, 0}); }

  void ButtonCallback_Settings();
  void Callback_OnLevelSettingsDialogComplete(LevelSettingsDialog& dialog, bool success);

  // Play-test

  void PlayGame();
  void StopGame() { EndRun(); }
  void OnGameComplete(const GameCompleteParams&) override { StopGame(); }

  // Files, in InGameLevelEditorFiles.cpp

  void ButtonCallback_OpenFile();
  void ButtonCallback_SaveFile();
  // Leaving keeps the state for a return.
  void ButtonCallback_Back();
  // Whether changes were made that no file holds.
  bool hasUnsavedWork() const;

 private:
  void OnEnable() override;
  void Update() override;
  // Closing the game drops what neither a file nor the draft holds, so then it asks first.
  bool HoldsClose() override;

  void OpenFirstLevel();
  void UpdateMousePosition();
  void Install(LevelDefinition newLevel);
  void TravelThroughHistory(std::vector<LevelDefinition>& from, std::vector<LevelDefinition>& to);

  void Open(const ListItem& item);
  void SaveAs(const std::string& name);
  void Autosave();
  // Writes the draft of the work that no file holds, or removes it when there is none.
  void KeepUnnamedWork();
  void OfferUnnamedWork();
  // Runs `then` at once when there is no unsaved work, and otherwise once the designer has agreed to drop it.
  void AskBeforeDropping(std::string_view question, std::function<void()> then);

  std::vector<Handle<GenericLevelEditorTool>> tools;
  Handle<GenericLevelEditorTool> activeTool;
  Handle<GameObject> activeToolInFollower;
  bool hasOpenedLevel = false;
  // From the first visit of the run until the designer has answered whether to take it back, the draft holds
  // work of an earlier run.
  bool isOfferingUnnamedWork = false;
  bool isUnnamedWorkToBeOffered = false;
  bool isUnnamedWorkKept = true;
  bool isAskingToClose = false;
  float closeAskedAt = 0;
  Vec2 drawnSize{0};
};

}  // namespace rivetta::NXMatch3
