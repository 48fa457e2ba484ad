/*
 * Combines the values that separate animations write into one scale and one position for a piece,
 * and passes tint, text and sorting on to its renderers. Each scale or offset setter stores its
 * own channel and reapplies the whole combination, so the order of calls between channels does not
 * matter. Sorting can be changed for a while: save it, set another, then reset it.
 */
#include "match3/view/TransformBehaviour.h"

#include "app/helpers/NXUtil.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextRenderer.h"
#include "match3/view/cloth/SquareClothRenderer.h"

namespace rivetta::NXMatch3 {

namespace {

template <class T>
void ForEachPresent(const std::vector<Handle<T>>& parts, auto&& apply) {
  for (T* part : parts) {
    if (part) apply(*part);
  }
}

}  // namespace

// Positions set on this view are relative to its parent object, so the parent does the conversion;
// without a parent, world and local are the same.
Vec3 TransformBehaviour::WorldToLocalPosition(Vec3 worldPosition) const {
  const GameObject* parent = gameObject().parent();
  return parent ? parent->InverseTransformPoint(worldPosition) : worldPosition;
}

void TransformBehaviour::SetLocalScale(Vec3 scale) {
  localScale_ = scale;
  ApplyScale();
}

void TransformBehaviour::SetShowMatchActionLocalScale(Vec3 scale) {
  showMatchActionLocalScale_ = scale;
  ApplyScale();
}

void TransformBehaviour::SetSlotLocalScale(Vec3 scale) {
  slotLocalScale_ = scale;
  ApplyScale();
}

void TransformBehaviour::SetWobbleLocalScale(Vec3 scale) {
  wobbleLocalScale_ = scale;
  ApplyScale();
}

Vec3 TransformBehaviour::totalLocalScale() const {
  return localScale_ * showMatchActionLocalScale_ * slotLocalScale_ * wobbleLocalScale_;
}

// The channels keep their values without a scaler, and totalLocalScale still answers their
// product.
void TransformBehaviour::ApplyScale() {
  if (scalerTransform) scalerTransform->SetLocalScale(totalLocalScale());
}

void TransformBehaviour::SetSlotOffsetPosition(Vec3 offset) {
  slotOffsetPosition_ = offset;
  ApplyPosition();
}

void TransformBehaviour::SetLocalOffsetPosition(Vec3 offset) {
  localOffsetPosition_ = offset;
  ApplyPosition();
}

void TransformBehaviour::SetLocalPotentialMatchOffsetPosition(Vec3 offset) {
  localPotentialMatchOffsetPosition_ = offset;
  ApplyPosition();
}

// Sums the three offsets anew rather than adding a change, so repeated calls do not drift, and a
// channel at rest must hold 0.
void TransformBehaviour::ApplyPosition() {
  if (!offsetTransform) return;
  offsetTransform->SetLocalPosition(slotOffsetPosition_ + localOffsetPosition_ +
                                    localPotentialMatchOffsetPosition_);
}

void TransformBehaviour::SetBrightness(float brightness) {
  ForEachPresent(spriteRenderers,
                 [=](auto& sprite) { sprite.material().SetFloat(property::brightness, brightness); });
  ForEachPresent(clothRenderers, [=](auto& cloth) { cloth.SetBrightness(brightness); });
}

void TransformBehaviour::SetAlpha(float alpha) {
  ForEachPresent(spriteRenderers, [=](auto& sprite) { sprite.color.a = alpha; });
  ForEachPresent(clothRenderers, [=](auto& cloth) { cloth.SetAlpha(alpha); });
  ForEachPresent(textRenderers, [=](auto& label) { label.color.a = alpha; });
}

// Replaces the alpha of sprites and texts as well, so a fade made with SetAlpha has to be set
// again afterwards.
void TransformBehaviour::SetColor(Color color) {
  ForEachPresent(spriteRenderers, [=](auto& sprite) { sprite.color = color; });
  ForEachPresent(clothRenderers, [=](auto& cloth) { cloth.SetColor(color); });
  ForEachPresent(textRenderers, [=](auto& label) { label.color = color; });
}

void TransformBehaviour::SetText(const std::string& text) {
  ForEachPresent(textRenderers, [&](auto& label) { label.text = text; });
}

void TransformBehaviour::SetSortingLayer(const SpriteSortingSettings& sorting) {
  SetSortingLayer(sorting.sortingLayerId, sorting.sortingOrder);
}

void TransformBehaviour::SetSortingLayer(int sortingLayerId, int orderInLayer) {
  const auto sort = [=](Renderer& renderer) { renderer.SetSorting({sortingLayerId, orderInLayer}); };
  ForEachPresent(spriteRenderers, sort);
  ForEachPresent(textRenderers, sort);
  ForEachPresent(clothRenderers, [=](auto& cloth) { cloth.SetSortingLayers(sortingLayerId, orderInLayer); });
  for (TransformBehaviour* child : children) {
    // Counted for a missing child too, so the others keep their orders. From 10, two children get
    // 11 and 12; the first one's own child also gets 12.
    ++orderInLayer;
    if (child) child->SetSortingLayer(sortingLayerId, orderInLayer);
  }
}

const std::vector<TransformBehaviour::SortingLayerSettings>& TransformBehaviour::SaveSortingLayerSettings() {
  // A second save replaces the first, so save before raising the order, or the raised one is what
  // comes back.
  sortingSettings.clear();
  const auto save = [this](Renderer& renderer) {
    sortingSettings.push_back(
        {.spriteRenderer = renderer, .sortingSettings = {renderer.sortingLayer(), renderer.sortingOrder()}});
  };
  ForEachPresent(spriteRenderers, save);
  ForEachPresent(textRenderers, save);
  ForEachPresent(clothRenderers, [this](SquareClothRenderer& cloth) {
    sortingSettings.push_back(
        {.squareClothRenderer = cloth, .sortingSettings = {cloth.sortingLayerID, cloth.sortingLayerOrder}});
  });
  return sortingSettings;
}

void TransformBehaviour::ResetSortingLayerSettings() {
  for (const auto& [sprite, cloth, saved] : sortingSettings) {
    saved.Set(sprite);
    if (cloth) cloth->SetSortingLayers(saved.sortingLayerId, saved.sortingOrder);
  }
}

void TransformBehaviour::AddChild(TransformBehaviour* child) {
  if (!child) return;
  child->gameObject().SetParent(childrenContainer ? childrenContainer.get() : &gameObject());
  // The child takes its sorting from this view only at the next SetSortingLayer call.
  children.emplace_back(child);
}

void TransformBehaviour::SetPartOfGoalActive(bool active) { NXUtil::SetActive(partOfGoalContainer, active); }

void TransformBehaviour::SetShadowActive(bool active) { NXUtil::SetActive(shadowTransform, active); }

void TransformBehaviour::RemoveFromGame() {
  if (destroyWhenRemovedFromGame) ForceRemoveFromGame();
}

void TransformBehaviour::ForceRemoveFromGame() { Destroy(gameObject()); }

}  // namespace rivetta::NXMatch3
