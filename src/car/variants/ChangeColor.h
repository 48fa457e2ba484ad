// A colour that the player picks from presets. The choice is saved under its name, so variations that use one
// name share it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "car/variants/MaterialChangeByTag.h"
#include "engine/core/Color.h"

namespace rivetta {

struct ChangeColor {
  struct PresetColor {
    Color color;
    std::vector<MaterialChangeByTag> changesByTag;
    RIVETTA_FIELDS(color, changesByTag)

    bool HasCustomizationForTag(std::string_view tag) const { return HasChangeForTag(changesByTag, tag); }
  };

  std::string colorName;
  std::vector<PresetColor> presetColors;
  RIVETTA_FIELDS(colorName, presetColors)

  // The nearest that exists; null without presets.
  const PresetColor* GetPresetColor(int index) const;
  bool HasCustomizationForTag(std::string_view tag) const;
};

}  // namespace rivetta
