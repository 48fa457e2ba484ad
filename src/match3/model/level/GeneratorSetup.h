// What a level says about the chips that refill its board. A generator cell first makes the colours of
// its scripted setup; after that it rolls its preset, and falls back on the level's own choice.
#pragma once

#include <vector>

#include "engine/data/Fields.h"
#include "match3/model/ChipType.h"
#include "match3/model/IntVector2.h"
#include "match3/model/ItemColor.h"

namespace rivetta::NXMatch3 {

struct ChipSetting {
  ChipType chipType = ChipType::Chip;
  ItemColor itemColor = ItemColor::Red;
  float weight = 0;
  RIVETTA_FIELDS(chipType, itemColor, weight)

  bool operator==(const ChipSetting&) const = default;
};

// The level's own weighted choice.
struct ChipGenerationSettings {
  std::vector<ChipSetting> chipSettings;
  RIVETTA_FIELDS(chipSettings)

  bool isConfigured() const { return !chipSettings.empty(); }
  bool operator==(const ChipGenerationSettings&) const = default;
};

// The scripted colours of one generator cell.
struct GeneratorSetup {
  struct GeneratorChipSetup {
    ItemColor itemColor = ItemColor::Red;
    RIVETTA_FIELDS(itemColor)

    bool operator==(const GeneratorChipSetup&) const = default;
  };

  IntVector2 position;
  std::vector<GeneratorChipSetup> chips;
  RIVETTA_FIELDS(position, chips)

  bool operator==(const GeneratorSetup&) const = default;
};

// A preset that generator cells name by index.
struct GeneratorSlotSettings {
  float weight = 0;  // the chance, in percent, that a turn uses the preset
  bool hasIce = false;
  int iceLevel = 0;
  std::vector<ChipSetting> chipSettings;
  RIVETTA_FIELDS(weight, hasIce, iceLevel, chipSettings)

  bool operator==(const GeneratorSlotSettings&) const = default;
};

// The generator flags of one cell.
struct GeneratorSettings {
  bool isGeneratorOn = false;
  bool generateOnlyBunnies = false;
  int maxFallingElementsToGenerate = 0;
  int chipTag = 0;
  int slotGeneratorSetupIndex = -1;  // into the level's generatorSlotSettings
  RIVETTA_FIELDS(isGeneratorOn, generateOnlyBunnies, maxFallingElementsToGenerate, chipTag,
                 slotGeneratorSetupIndex)

  bool operator==(const GeneratorSettings&) const = default;
};

}  // namespace rivetta::NXMatch3
