/*
 * Applies a variation to one tagged set of material slots. Entries whose tag name matches are
 * carried out in list order, first the variation's own and then those of the chosen preset of each
 * colour. Later entries work on what earlier ones left in the slot, so the order matters. Painting
 * a colour reads the choice from the group, and may save a first choice there.
 */
#include "car/variants/Variation.h"

#include <algorithm>

#include "car/variants/VariantGroup.h"
#include "engine/render/MeshRenderer.h"

namespace rivetta {
namespace {

constexpr std::string_view occlusionProperty = "_AO";
constexpr std::string_view albedoProperty = "_AlbedoTexture";

int SlotCount(const MeshMaterialTag& tag) {
  return tag.meshRenderer ? static_cast<int>(tag.meshRenderer->sharedMaterials().size()) : 0;
}

// Unlike the other changes, this one takes a slot beyond the last to mean the last.
void ReplaceMaterial(const MeshMaterialTag& tag, const MaterialPtr& material) {
  const int count = SlotCount(tag);
  for (int slot = 0; material && slot < count; ++slot) {
    // With two slots, materialIndex 5 matches neither, so the second clause picks slot 1. A
    // materialIndex of -1 covers both.
    if (tag.Covers(slot) || (slot == count - 1 && tag.materialIndex >= count)) {
      tag.meshRenderer->SetSharedMaterial(material, slot);
    }
  }
}

void ReplaceMaterialKeepingOcclusion(const MeshMaterialTag& tag, const MaterialPtr& material) {
  for (int slot = 0; material && slot < SlotCount(tag); ++slot) {
    if (!tag.Covers(slot)) continue;
    // Has to be read before the swap, after which the slot no longer holds the old material.
    const TexturePtr occlusion = tag.meshRenderer->material(slot).GetTexture(occlusionProperty);
    tag.meshRenderer->SetSharedMaterial(material, slot);
    // The slot's material is fetched again, because the one read above has been replaced.
    tag.meshRenderer->material(slot).SetTexture(occlusionProperty, occlusion);
  }
}

void ReplaceColor(const MeshMaterialTag& tag, Color color) {
  for (int slot = 0; slot < SlotCount(tag); ++slot) {
    if (!tag.Covers(slot)) continue;
    Material& material = tag.meshRenderer->material(slot);
    // The texture is removed so that the old albedo does not remain beside the new colour.
    material.SetTexture(albedoProperty, nullptr);
    material.SetColor(color);
  }
}

// A colour that has never been chosen is saved as its first preset.
Color ChosenColor(VariantGroup& group, const std::string& colorName) {
  if (!group.GetSavedColor(colorName)) {
    const Variation* variation = group.selectedVariation();
    // A variation without a colour of this name passes null, which the group logs instead of
    // saving.
    group.SaveChangeColor(variation ? variation->GetChangeColorForName(colorName) : nullptr, 0);
  }
  // Read again, since saving may have done nothing: the group may have no save, or the colour no
  // presets. White is used then.
  const auto chosen = group.GetSavedColor(colorName);
  return chosen ? chosen->color : colors::white;
}

}  // namespace

bool Variation::HasCustomizationForTag(std::string_view tag) const {
  return HasChangeForTag(changesByTag, tag) ||
         std::ranges::any_of(changeColor, [&](const auto& it) { return it.HasCustomizationForTag(tag); });
}

const ChangeColor* Variation::GetChangeColorForName(std::string_view name) const {
  // The first match wins if a name occurs twice. The result points into changeColor, so it holds
  // only while that list is unchanged.
  const auto found = std::ranges::find(changeColor, name, &ChangeColor::colorName);
  return found == changeColor.end() ? nullptr : &*found;
}

void Variation::ApplyChangesToTag(const MeshMaterialTag& tag, VariantGroup& variantGroup) const {
  ApplyChangesToTagList(tag, variantGroup, changesByTag);
  for (const ChangeColor& color : changeColor) {
    const auto chosen = variantGroup.GetSavedColor(color.colorName);
    // Without a saved choice this takes preset 0 but saves nothing. A saved index beyond the
    // presets gives the last one.
    const ChangeColor::PresetColor* preset = color.GetPresetColor(chosen ? chosen->index : 0);
    if (preset) ApplyChangesToTagList(tag, variantGroup, preset->changesByTag);
  }
}

void Variation::ApplyChangesToTagList(const MeshMaterialTag& tag, VariantGroup& variantGroup,
                                      const std::vector<MaterialChangeByTag>& changes) {
  for (const MaterialChangeByTag& entry : changes) {
    // Other entries in the list are meant for other tags, and several may match this one.
    if (entry.tagName != tag.tagName) continue;
    switch (entry.change) {
      case MaterialChangeByTag::Change::ReplaceMaterial: ReplaceMaterial(tag, entry.material); break;
      case MaterialChangeByTag::Change::ReplaceMaterialKeepAO:
        ReplaceMaterialKeepingOcclusion(tag, entry.material);
        break;
      case MaterialChangeByTag::Change::ReplaceColor:
        ReplaceColor(tag, ChosenColor(variantGroup, entry.colorPropertyName));
        break;
    }
  }
}

}  // namespace rivetta
