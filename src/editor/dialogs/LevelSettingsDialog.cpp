/*
 * Edits the level held in initParams, with no separate state for the widgets. The rows refer
 * straight to elements of the chipSettings vector, so a change to that vector must be followed by
 * Init, which binds the rows again. Changing the number of colours touches no row and needs only
 * UpdateUI. Ok pops the dialog and hands it to the callback, which can read the edited level from
 * it.
 */
#include "editor/dialogs/LevelSettingsDialog.h"

#include "editor/dialogs/ChipSettingRows.h"
#include "editor/lists/OpenListDialog.h"

namespace rivetta::NXMatch3 {
namespace {

using PresetType = LevelSettingsDialog::PresetType;

constexpr float presetWeight = 20;

std::vector<ChipSetting> ColorMix(int colors, bool withBunny) {
  std::vector<ChipSetting> mix;
  // Casts 0 to colors - 1, so the plain colours must come first in ItemColor. All entries weigh
  // the same: four colours and a bunny make five entries of 20.
  for (int color = 0; color < colors; ++color)
    mix.push_back({ChipType::Chip, static_cast<ItemColor>(color), presetWeight});
  if (withBunny) mix.push_back({ChipType::BunnyChip, ItemColor::Uncolored, presetWeight});
  return mix;
}

std::vector<ChipSetting> MixOf(PresetType preset) {
  switch (preset) {
    case PresetType::OnlyColors_4: return ColorMix(4, false);
    case PresetType::OnlyColors_5: return ColorMix(5, false);
    case PresetType::OnlyColors_6: return ColorMix(6, false);
    case PresetType::ColorWithBunny_4: return ColorMix(4, true);
    case PresetType::ColorWithBunny_5: return ColorMix(5, true);
    case PresetType::Clear: break;
  }
  return {};
}

}  // namespace

void LevelSettingsDialog::Show(InitParams params) {
  initParams = std::move(params);
  Init();
  NavigationManager::instance()->Push(this, true);
}

void LevelSettingsDialog::Init() {
  std::vector<ChipSetting>& chips = generationSettings().chipSettings;
  itemsPool.ShowColumn<LevelSettingsDialogChipPercent>(
      chips.size(), [&](auto& row, int index) { row.Init(chips[index], *this); }, addButton->rect().size().y);
  // The button's centre lies half a row below the last row: with 3 rows of 64 that is 3.5 * 64 =
  // 224 from the top. Positions count upwards from the parent's centre, hence half its height
  // minus this.
  const float belowLastRow = itemsPool.templateHeight() * (static_cast<float>(chips.size()) + 0.5f);
  addButton->rect().SetAnchoredPosition({0, itemsPool.parent->rect().size().y / 2 - belowLastRow});
  UpdateUI();
}

void LevelSettingsDialog::UpdateUI() { NXUtil::ChangeText(chipCountLabel, level().numChips); }

void LevelSettingsDialog::SetColorCount(int count) {
  level().numChips = count;
  UpdateUI();
}

void LevelSettingsDialog::ButtonCallback_OnAddChip() {
  std::vector<ChipSetting>& chips = generationSettings().chipSettings;
  // A new row repeats the last one, or takes the defaults if the list is empty.
  chips.push_back(chips.empty() ? ChipSetting{} : chips.back());
  Init();
}

void LevelSettingsDialog::DeleteChip(const LevelSettingsDialogChipPercent& row) {
  std::vector<ChipSetting>& chips = generationSettings().chipSettings;
  // The row's pointer minus the start of the vector is its index, 2 for the third row. This holds
  // only while the row is bound to the current vector.
  chips.erase(chips.begin() + (row.chipSetting - chips.data()));
  Init();
}

void LevelSettingsDialog::ButtonCallback_OnPresets() {
  std::vector<ListItem> rows;
  for (const auto& preset : enumValues<PresetType>) rows.push_back({.text = std::string(preset.name)});
  // Rows follow the order of enumValues, so a row's index finds its preset. Row 0, Clear, starts
  // selected.
  OpenListDialog::Pick(std::move(rows), 0,
                       [this](int row) { OnPresetSeleceted(enumValues<PresetType>[row].value); });
}

void LevelSettingsDialog::OnPresetSeleceted(PresetType preset) {
  generationSettings().chipSettings = MixOf(preset);
  Init();
}

void LevelSettingsDialog::ButtonCallback_OnOk() {
  NavigationManager::instance()->Pop();
  Call(initParams.onComplete, *this, true);
}

}  // namespace rivetta::NXMatch3
