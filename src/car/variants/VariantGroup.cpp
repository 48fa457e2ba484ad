/*
 * Reads and writes the player's choices through the shared save, under this group's name. Without
 * a save, reads give defaults and writes are dropped.
 */
#include "car/variants/VariantGroup.h"

#include "engine/core/Log.h"

namespace rivetta {

int VariantGroup::selectedVariationIndex() const { return saved ? saved->SelectedVariation(name) : 0; }

void VariantGroup::SetSelectedVariationIndex(int index) {
  if (saved) saved->SelectVariation(name, index);
}

const Variation* VariantGroup::GetVariation(int index) const {
  if (variations.empty()) return nullptr;
  // With three variations, a saved index of 9 gives the third.
  return &variations[Clamp(index, 0, static_cast<int>(variations.size()) - 1)];
}

std::optional<SavedCar::ChosenColor> VariantGroup::GetSavedColor(const std::string& colorName) const {
  return saved ? saved->GetColor(name, colorName) : std::nullopt;
}

void VariantGroup::SaveChangeColor(const ChangeColor* changeColor, int index) {
  if (!changeColor) return log::Error("Change color null for {}", name);
  const ChangeColor::PresetColor* preset = changeColor->GetPresetColor(index);
  // The index is saved as given but the colour is that of the clamped preset: index 7 of three
  // saves 7 with the third colour.
  if (saved && preset) saved->SetColor(name, changeColor->colorName, {index, preset->color});
}

}  // namespace rivetta
