// Edits which chips a level's generators make: the number of colours, and a weighted list with presets.
// It works on a copy of the level, which the caller keeps or drops; there is no cancel.
#pragma once

#include <functional>

#include "app/navigation/NavigationManager.h"
#include "editor/widgets/UIElementPool.h"
#include "match3/model/level/LevelDefinition.h"

namespace rivetta {
class Label;
}

namespace rivetta::NXMatch3 {

class LevelSettingsDialogChipPercent;

class LevelSettingsDialog : public Component {
 public:
  enum class PresetType {
    Clear,
    OnlyColors_4,
    OnlyColors_5,
    OnlyColors_6,
    ColorWithBunny_4,
    ColorWithBunny_5
  };

  struct InitParams {
    LevelDefinition level;
    std::function<void(LevelSettingsDialog&, bool)> onComplete;
  };

  Handle<Label> chipCountLabel;
  UIElementPool itemsPool;
  Handle<GameObject> addButton;  // follows the last row

  static LevelSettingsDialog* instance() { return NavigationManager::Find<LevelSettingsDialog>(); }

  LevelDefinition& level() { return initParams.level; }
  ChipGenerationSettings& generationSettings() { return level().generationSettings; }

  void Show(InitParams params);
  void Init();
  void UpdateUI();

  void ButtonCallback_Select4Chips() { SetColorCount(4); }
  void ButtonCallback_Select5Chips() { SetColorCount(5); }
  void ButtonCallback_OnAddChip();
  void DeleteChip(const LevelSettingsDialogChipPercent& row);
  void ButtonCallback_OnPresets();
  void OnPresetSeleceted(PresetType preset);
  void ButtonCallback_OnOk();

 private:
  void SetColorCount(int count);

  InitParams initParams;
};
RIVETTA_ENUM_NAMES(LevelSettingsDialog::PresetType, Clear, OnlyColors_4, OnlyColors_5, OnlyColors_6,
                   ColorWithBunny_4, ColorWithBunny_5)

}  // namespace rivetta::NXMatch3
