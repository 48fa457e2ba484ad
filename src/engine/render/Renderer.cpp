/*
 * Tracks for each material slot whether the renderer owns a copy or shares what was assigned.
 * `materials_` and `isOwn` must stay equally long.
 */
#include "engine/render/Renderer.h"

#include <utility>

namespace rivetta {

Sorting Renderer::sorting() const {
  return ownSorting_ ? *ownSorting_ : GroupState::Of(gameObject()).sorting;
}

void Renderer::EnsureSlot(int slot) {
  if (slot < std::ssize(materials_)) return;
  materials_.resize(slot + 1);
  isOwn.resize(slot + 1);
}

void Renderer::SetSharedMaterial(MaterialPtr material, int slot) {
  EnsureSlot(slot);
  materials_[slot] = std::move(material);
  // The next call of `material` then copies again, leaving the assigned one alone.
  isOwn[slot] = false;
}

void Renderer::SetSharedMaterials(std::vector<MaterialPtr> materials) {
  materials_ = std::move(materials);
  isOwn.assign(materials_.size(), false);
}

Material& Renderer::material(int slot) {
  EnsureSlot(slot);
  MaterialPtr& material = materials_[slot];
  // Copies at most once for each assignment; an empty slot gets a new default material.
  if (!isOwn[slot]) material = material ? material->Clone() : std::make_shared<Material>();
  isOwn[slot] = true;
  return *material;
}

const std::vector<MaterialPtr>& Renderer::materials() {
  for (int slot = 0; slot < std::ssize(materials_); ++slot) material(slot);
  return materials_;
}

}  // namespace rivetta
