/*
 * Edits chip entries in place through a pointer to the level's data, so every change is in the
 * level at once and the row only has to redraw. The base class draws the picture and a weight
 * text, which the dialog's row overrides. Choosing another chip opens a list whose row numbers
 * index the same vector of choices that built it.
 */
#include "editor/dialogs/ChipSettingRows.h"

#include <fmt/core.h>

#include "editor/dialogs/LevelSettingsDialog.h"
#include "editor/lists/OpenListDialog.h"
#include "editor/widgets/ChipPictures.h"
#include "engine/core/Log.h"

namespace rivetta::NXMatch3 {
namespace {

std::vector<ChipSetting> ChipChoices() {
  using enum ChipType;
  std::vector<ChipSetting> choices;
  // Counts through the colours by value, so it relies on them being consecutive from 0 up to
  // Orange.
  for (int color = 0; color <= static_cast<int>(ItemColor::Orange); ++color) {
    choices.push_back({Chip, static_cast<ItemColor>(color)});
  }
  for (const ChipType type : {BunnyChip, SeekingMissle, Bomb, HorizontalRocket, VerticalRocket, DiscoBall}) {
    choices.push_back({type, ItemColor::Uncolored});
  }
  return choices;
}

ListItem ChipListItem(ChipType chipType, ItemColor itemColor) {
  return {DisplaySprite(chipType, itemColor), fmt::format("{}-{}", EnumName(chipType), EnumName(itemColor))};
}

}  // namespace

void ChipGenerationListItem::Init(ChipSetting& setting) {
  chipSetting = &setting;
  UpdateLook();
}

void ChipGenerationListItem::UpdateLook() {
  // A chip without a sprite leaves the previous picture in place.
  if (const SpritePtr sprite = DisplaySprite(chipSetting->chipType, chipSetting->itemColor))
    NXUtil::SetSprite(image, sprite);
  NXUtil::ChangeText(countLabel, weightText());
}

std::string ChipGenerationListItem::weightText() const { return fmt::format("{}%", chipSetting->weight); }

void ChipGenerationListItem::AddWeight(float amount) {
  // Stops at zero and has no upper limit: subtracting 1 from 0.5 gives 0.
  chipSetting->weight = std::max(0.0f, chipSetting->weight + amount);
  UpdateLook();
}

void LevelSettingsDialogChipPercent::Init(ChipSetting& setting, LevelSettingsDialog& owner) {
  // The owner is stored first; the base Init then draws at once, using this class's weightText.
  dialog = owner;
  ChipGenerationListItem::Init(setting);
}

std::string LevelSettingsDialogChipPercent::weightText() const {
  return fmt::format("{}", chipSetting->weight);
}

// Deleting changes the length of the list that the rows point into, so nothing here may use the
// entry afterwards.
void LevelSettingsDialogChipPercent::ButtonCallback_OnDelete() { dialog->DeleteChip(*this); }

void LevelSettingsDialogChipPercent::ButtonCallback_OnOpenChipType() {
  const std::vector<ChipSetting> choices = ChipChoices();
  std::vector<ListItem> rows;
  // The first row is marked when the entry matches none of the choices.
  int current = 0;
  for (const ChipSetting& choice : choices) {
    if (choice.chipType == chipSetting->chipType && choice.itemColor == chipSetting->itemColor)
      current = static_cast<int>(rows.size());
    rows.push_back(ChipListItem(choice.chipType, choice.itemColor));
  }
  // The choices are captured by copy, since the local vector may be gone when the pick arrives.
  // The row itself must still exist then.
  OpenListDialog::Pick(std::move(rows), current, [this, choices](int row) {
    // Only type and colour are taken over; the entry keeps its weight.
    chipSetting->chipType = choices[row].chipType;
    chipSetting->itemColor = choices[row].itemColor;
    log::Info("Update");
    UpdateUI();
  });
}

}  // namespace rivetta::NXMatch3
