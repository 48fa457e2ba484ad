// The view of whatever loses one layer per hit. One template holds a set of layers per chip type; the
// view shows one layer of one set. An index outside the set shows its nearest layer.
#pragma once

#include <vector>

#include "match3/model/ChipType.h"
#include "match3/view/SlotComponentBehavoiour.h"

namespace rivetta::NXMatch3 {

class Slot;

class MultiLayerItemBehaviour final : public SlotComponentBehavoiour {
 public:
  struct LayerDesc {
    Handle<GameObject> objectToShow;
  };

  struct LayerSet {
    ChipType chipType = ChipType::Chip;
    Handle<GameObject> container;
    std::vector<LayerDesc> layers;

    void ShowLayer(int index) const;
    void HideAllLayers() const;
  };

  std::vector<LayerSet> layerSetList;
  Handle<GameObject> emptyChipTransform;
  Handle<GameObject> slotPatterTransform;

  void Init(ChipType type, int layerIndex);
  void SetLayerIndex(int layerIndex);
  const LayerSet* GetLayerSet(ChipType type) const;
  bool HasChipType(ChipType type) const { return GetLayerSet(type) != nullptr; }
  void HideAllLayers();
  void SetHasEmptyChip(bool hasEmptyChip);
  void SetPattern(const Slot* slot);
  void RemoveFromGame() override;

 private:
  ChipType chipType = ChipType::Chip;
};

}  // namespace rivetta::NXMatch3
