/*
 * Looks up presets by position and by tag.
 */
#include "car/variants/ChangeColor.h"

#include <algorithm>

namespace rivetta {

const ChangeColor::PresetColor* ChangeColor::GetPresetColor(int index) const {
  if (presetColors.empty()) return nullptr;
  // With three presets, index 5 gives the third and -1 gives the first.
  return &presetColors[Clamp(index, 0, static_cast<int>(presetColors.size()) - 1)];
}

bool ChangeColor::HasCustomizationForTag(std::string_view tag) const {
  return std::ranges::any_of(presetColors, [&](const auto& it) { return it.HasCustomizationForTag(tag); });
}

}  // namespace rivetta
