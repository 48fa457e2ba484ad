/*
 * Looks up the set for the chip type and shows one of its layers. Init clears what every set
 * showed, so a view can be initialised again for another type, and stores the type that later
 * SetLayerIndex calls rely on. A type without a set shows no layer.
 */
#include "match3/view/pieces/MultiLayerItemBehaviour.h"

#include <algorithm>

#include "app/helpers/NXUtil.h"
#include "engine/scene/GameObject.h"
#include "match3/model/board/Slot.h"

namespace rivetta::NXMatch3 {

void MultiLayerItemBehaviour::LayerSet::ShowLayer(int index) const {
  NXUtil::SetActive(container, true);
  const int count = static_cast<int>(layers.size());
  // With 3 layers, index 5 shows layer 2 and index -1 shows layer 0. In an empty set the loop
  // below does not run, so this value goes unused.
  const int shown = Clamp(index, 0, count - 1);
  for (int i = 0; i < count; ++i) NXUtil::SetActive(layers[i].objectToShow, i == shown);
}

void MultiLayerItemBehaviour::LayerSet::HideAllLayers() const {
  for (const LayerDesc& layer : layers) NXUtil::SetActive(layer.objectToShow, false);
}

void MultiLayerItemBehaviour::Init(ChipType type, int layerIndex) {
  for (const LayerSet& set : layerSetList) NXUtil::SetActive(set.container, false);
  HideAllLayers();
  // Has to precede SetLayerIndex, which finds its set through this field.
  chipType = type;
  SetLayerIndex(layerIndex);
  gameObject().SetActive(true);
}

void MultiLayerItemBehaviour::SetLayerIndex(int layerIndex) {
  if (const LayerSet* set = GetLayerSet(chipType)) set->ShowLayer(layerIndex);
}

const MultiLayerItemBehaviour::LayerSet* MultiLayerItemBehaviour::GetLayerSet(ChipType type) const {
  const auto set = std::ranges::find(layerSetList, type, &LayerSet::chipType);
  // The pointer leads into layerSetList and holds only until that vector is changed.
  return set == layerSetList.end() ? nullptr : &*set;
}

void MultiLayerItemBehaviour::HideAllLayers() {
  for (const LayerSet& set : layerSetList) set.HideAllLayers();
}

void MultiLayerItemBehaviour::SetHasEmptyChip(bool hasEmptyChip) {
  NXUtil::SetActive(emptyChipTransform, hasEmptyChip);
}

void MultiLayerItemBehaviour::SetPattern(const Slot* slot) {
  NXUtil::SetActive(slotPatterTransform, slot->isBackgroundPatternActive());
}

void MultiLayerItemBehaviour::RemoveFromGame() { Destroy(gameObject()); }

}  // namespace rivetta::NXMatch3
