/*
 * Holds the level being edited with its history, and turns pointer input into changes. Update
 * finds the cell under the pointer and gives it to the active tool. A change reported to
 * OnToolChangedSlot goes on to Install, which stores the old level for undo, and ends in OnChange,
 * which redraws, autosaves and refreshes the draft. Steps through the history join that path at
 * OnChange, while ShowLevel by itself writes no file.
 */
#include "editor/InGameLevelEditorScreen.h"

#include <utility>

#include "app/helpers/NXUtil.h"
#include "app/navigation/NavigationManager.h"
#include "editor/LevelEditorGoalsPanel.h"
#include "editor/LevelResizing.h"
#include "editor/SavedLevel.h"
#include "editor/dialogs/LevelSettingsDialog.h"
#include "editor/tools/GenericLevelEditorTool.h"
#include "editor/widgets/LevelEditorSlot.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Label.h"
#include "match3/game/Match3GameParams.h"
#include "match3/model/level/LevelDB.h"
#include "match3/model/level/Match3StagesDB.h"

namespace rivetta::NXMatch3 {
namespace {

// Recorded after a change to the whole level. It equals no cell of the board, so the same tool can
// act on any cell next.
constexpr IntVector2 noCell{-1, -1};

const LevelDefinition* FindLevelOrFirstStage(std::string_view name) {
  const LevelDB* levels = LevelDB::instance();
  if (const LevelDefinition* named = levels ? levels->Get(name) : nullptr) return named;
  const Match3StagesDB* stages = Match3StagesDB::instance();
  return stages && !stages->stages.empty() ? stages->stages.front().levelReference.level() : nullptr;
}

void ShowHistorySize(Label* label, const std::vector<LevelDefinition>& history) {
  NXUtil::ChangeText(label, std::ssize(history));
  NXUtil::SetActive(label, !history.empty());
}

}  // namespace

void InGameLevelEditorScreen::OnEnable() {
  // The level, the tools and the draft are dealt with at the first enabling only; coming back to
  // this screen keeps the work in state.
  if (!std::exchange(hasOpenedLevel, true)) {
    OpenFirstLevel();
    // Until it is answered, the draft holds what an earlier run left.
    isOfferingUnnamedWork = true;
    isUnnamedWorkToBeOffered = true;
  }
  ShowLevel();
}

void InGameLevelEditorScreen::OpenFirstLevel() {
  if (const LevelDefinition* first = FindLevelOrFirstStage(levelToOpen)) state = {*first};
  for (auto* tool : toolsContainer->GetComponentsInChildren<GenericLevelEditorTool>()) {
    tools.emplace_back(tool);
    tool->Init([this](GenericLevelEditorTool& selected) { SetActiveTool(selected); });
  }
  if (!tools.empty()) SetActiveTool(*tools.front());
}

void InGameLevelEditorScreen::Update() {
  if (isUnnamedWorkToBeOffered && NavigationManager::instance()->IsCurrentScreen(this)) {
    isUnnamedWorkToBeOffered = false;
    OfferUnnamedWork();
  }
  if (gameObject().rect().size() != drawnSize) OnChange();
  UpdateMousePosition();
}

void InGameLevelEditorScreen::UpdateMousePosition() {
  if (!NavigationManager::instance()->IsCurrentScreen(this)) return;

  const Input& input = Input::current();
  const Vec3 pointer{Vec2(mainCamera->ScreenToWorldPoint({input.pointerPosition(), 0})),
                     container->position().z};
  const bool isOnBoard = IsWorldToPositionOnBoard(pointer, state.level);
  NXUtil::SetActive(toolFollower, isOnBoard);
  toolFollower->SetPosition(pointer);
  if (!isOnBoard || !activeTool) return;

  const IntVector2 cell = WorldToBoardPosition(pointer, state.level);
  // Without this, holding the pointer would apply the tool to a cell it has just changed in each
  // frame. Another cell or another tool lifts it; a tool that requires a press goes by the press
  // alone.
  const bool hasJustChangedCell = state.lastUsedTool == activeTool && state.lastUsedPosition == cell;
  if (activeTool->isRequeringPress() ? input.wasPointerPressed()
                                     : input.isPointerHeld() && !hasJustChangedCell) {
    ApplyActiveToolOnPosition(cell);
  }
}

void InGameLevelEditorScreen::SetActiveTool(GenericLevelEditorTool& tool) {
  activeTool = tool;
  for (GenericLevelEditorTool* each : tools) each->SetToolActive(each == &tool);

  Destroy(activeToolInFollower);
  activeToolInFollower = tool.gameObject().Instantiate(toolFollowerInner);
  // The copy keeps the local placement it had in the palette, which would shift it within the
  // follower.
  activeToolInFollower->SetLocalPosition(Vec3(0));
  activeToolInFollower->SetLocalScale(Vec3(1));
}

void InGameLevelEditorScreen::ApplyActiveToolOnPosition(IntVector2 position) {
  if (activeTool && state.level.GetSlot(position))
    activeTool->ChangeSlotUserInteraction(state.level, position, *this);
}

void InGameLevelEditorScreen::Callback_OnPressed(const LevelEditorSlot& levelEditorSlot) {
  ApplyActiveToolOnPosition(levelEditorSlot.position);
}

void InGameLevelEditorScreen::ApplyActiveToolOnWholeLevel() {
  if (!activeTool || !activeTool->isAbleToApplyToAll()) return;
  // The tool works on a copy, so the level in state stays as it was and becomes one undo step for
  // the whole board.
  LevelDefinition work = state.level;
  bool changed = false;
  // Unlike a short-circuiting ||, this calls ChangeSlot on each slot even after one has changed.
  for (SlotDefinition& slot : work.slots) changed |= activeTool->ChangeSlot(work, slot);
  OnToolChangedSlot(work, std::nullopt, changed);
}

void InGameLevelEditorScreen::OnToolChangedSlot(const LevelDefinition& newLevel,
                                                std::optional<IntVector2> slot, bool changed) {
  if (!changed) return;
  state.lastUsedPosition = slot.value_or(noCell);
  state.lastUsedTool = activeTool;
  Install(newLevel);
}

void InGameLevelEditorScreen::Install(LevelDefinition newLevel) {
  RegisterUndo(std::exchange(state.level, std::move(newLevel)));
  OnChange();
}

void InGameLevelEditorScreen::RegisterUndo(LevelDefinition prevLevel) {
  state.undo.push_back(std::move(prevLevel));
  // Past maxUndo the oldest step goes. A fresh change also empties redo, whose levels no longer
  // follow from this one.
  if (std::ssize(state.undo) > maxUndo) state.undo.erase(state.undo.begin());
  state.redo.clear();
}

// The order of the lists sets the direction: the last level of the first becomes current, and the
// current one goes to the end of the second.
void InGameLevelEditorScreen::TravelThroughHistory(std::vector<LevelDefinition>& from,
                                                   std::vector<LevelDefinition>& to) {
  if (from.empty()) return;
  to.push_back(std::exchange(state.level, std::move(from.back())));
  from.pop_back();
  // Lets the tool act again on the cell whose change was just undone.
  state.lastUsedTool = nullptr;
  OnChange();
}

void InGameLevelEditorScreen::OnChange() {
  // The order counts: ShowLevel writes the autosave text that a failed Autosave then replaces, and
  // KeepUnnamedWork goes by whether that write got through.
  ShowLevel();
  Autosave();
  KeepUnnamedWork();
}

void InGameLevelEditorScreen::ShowLevel() {
  drawnSize = gameObject().rect().size();
  ShowHistorySize(undoCount, state.undo);
  ShowHistorySize(redoCount, state.redo);
  NXUtil::SetActive(autosaveText, state.savedLevelPath.has_value());
  NXUtil::ChangeText(autosaveText,
                     "Autosave: " + SavedLevel::NameFromFullPath(state.savedLevelPath.value_or("")));

  state.level.EnsureSizeAndInit();
  const Vec2 scales = FillingScales(state.level);
  // The smaller scale fits the board both ways without stretching it: 0.8 across and 1.2 up give
  // 0.8.
  const float scale = std::min(scales.x, scales.y);
  DrawBoard(state.level, scale);
  levelContainerEdge->rect().SetSize(BoardSize(state.level) * scale);
  goalsPanel->Init(*this);
}

void InGameLevelEditorScreen::ChangeLevelSize(IntVector2 sizeAdd, IntVector2 offset) {
  LevelDefinition resized = state.level;
  if (!ResizeLevel(resized, sizeAdd, offset)) return;
  // Another cell may now lie where the tool was last used.
  state.lastUsedTool = nullptr;
  Install(std::move(resized));
}

void InGameLevelEditorScreen::ButtonCallback_Settings() {
  LevelSettingsDialog::instance()->Show(
      {state.level, std::bind_front(&InGameLevelEditorScreen::Callback_OnLevelSettingsDialogComplete, this)});
}

void InGameLevelEditorScreen::Callback_OnLevelSettingsDialogComplete(LevelSettingsDialog& dialog, bool) {
  // The bool plays no part: a level that differs is installed as one undo step, and an equal one
  // leaves the history alone.
  if (dialog.level() != state.level) Install(dialog.level());
}

void InGameLevelEditorScreen::PlayGame() {
  if (CheckPlayable(state.level)) StartRun({.level = state.level, .listener = this});
}

}  // namespace rivetta::NXMatch3
