/*
 * Registers the level editor's screens and dialogs by name, each with the function that lays it
 * out. The main scene calls this in developer mode only, so the clearing of stale drafts at its
 * start is also limited to that mode.
 */
#include "app/navigation/NavigationManager.h"
#include "editor/EditorLayout.h"
#include "editor/SavedLevel.h"
#include "editor/autoplay/VisualizerLayout.h"
#include "editor/dialogs/EditorDialogLayouts.h"
#include "editor/lists/ListLayouts.h"
#include "scenes/Scenes.h"
#include "scenes/ScreenSet.h"

namespace rivetta {

void AddEditorScreens(ScreenSet& screens) {
  NXMatch3::SavedLevel::RemoveStaleDrafts();
  Camera& camera = *screens.navigation.GetCamera();
  // This layout needs the camera as well as the layer, so a lambda supplies it.
  screens.Add("InGameLevelEditorScreen",
              [&](GameObject& layer) { NXMatch3::LayOutLevelEditor(layer, camera); });
  screens.Add("LevelEditorVisualizer", NXMatch3::LayOutLevelVisualizer);
  screens.Add("LevelSettingsDialog", NXMatch3::LayOutLevelSettingsDialog);
  screens.Add("SelectGoalDialog", NXMatch3::LayOutSelectGoalDialog);
  screens.Add("CountChangeDialog", NXMatch3::LayOutCountChangeDialog);
  screens.Add("MenuDialog", NXMatch3::LayOutMenuDialog);
  screens.Add("OpenListDialog", NXMatch3::LayOutOpenListDialog);
  screens.Add("OpenMultipleListDialog", NXMatch3::LayOutOpenMultipleListDialog);
  screens.Add("SaveListDialog", NXMatch3::LayOutSaveListDialog);
}

}  // namespace rivetta
