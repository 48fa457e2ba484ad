// Rows that each edit one entry of a level's weighted list of chips. A row points into that list, so whoever
// changes the list's length sets its rows up again.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "match3/model/level/GeneratorSetup.h"

namespace rivetta {
class Image;
class Label;
}  // namespace rivetta

namespace rivetta::NXMatch3 {

class LevelSettingsDialog;

// The chip's picture and its weight, as a percentage.
class ChipGenerationListItem : public Component {
 public:
  Handle<Image> image;
  Handle<Label> countLabel;
  ChipSetting* chipSetting = nullptr;

  void Init(ChipSetting& setting);
  void UpdateLook();
  void ButtonCallback_OnAdd() { AddWeight(1); }
  void ButtonCallback_OnSubtract() { AddWeight(-1); }

 private:
  virtual std::string weightText() const;
  void AddWeight(float amount);
};

// The settings dialog's row: a bare weight, and buttons that change the chip or delete the entry.
class LevelSettingsDialogChipPercent : public ChipGenerationListItem {
 public:
  void Init(ChipSetting& setting, LevelSettingsDialog& owner);
  void UpdateUI() { UpdateLook(); }
  void ButtonCallback_OnSub() { ButtonCallback_OnSubtract(); }
  void ButtonCallback_OnDelete();
  void ButtonCallback_OnOpenChipType();

 private:
  std::string weightText() const override;

  Handle<LevelSettingsDialog> dialog;
};

}  // namespace rivetta::NXMatch3
