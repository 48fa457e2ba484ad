// The ice over a chip: one graphic per kind of chip, with one object per level. A graphic decides
// whether the chip's own view shows under it. Every chip argument may be null.
#pragma once

#include <vector>

#include "match3/model/ChipType.h"
#include "match3/model/ItemColor.h"
#include "match3/view/SlotComponentBehavoiour.h"

namespace rivetta::NXMatch3 {

class Chip;

class IceBehaviour final : public SlotComponentBehavoiour {
 public:
  struct TypeDefinition {
    ChipType chipType = ChipType::Unknown;
    ItemColor itemColor = ItemColor::Unknown;

    // Only plain chips are told apart by colour.
    bool ContainsType(ChipType type, ItemColor color) const {
      return type == chipType && (type != ChipType::Chip || color == itemColor);
    }
  };

  struct GraphicsDefinition {
    std::vector<TypeDefinition> types{};
    Handle<GameObject> container{};            // is hidden and never shown: keep the levels outside it
    std::vector<Handle<GameObject>> levels{};  // index 0 is ice level 1
    bool isChipActive = false;
    bool isForAnyChip = false;

    bool ContainsType(ChipType type, ItemColor color) const;
    void Hide() const;
    void ShowLevel(int index) const;
  };

  std::vector<GraphicsDefinition> graphics;

  void Init(const Chip* chip, int level);
  void TryInitIfDifferent(const Chip* chip, int level);
  void DoOnDestroy(const Chip* chip);
  const GraphicsDefinition* DefinitionForChip(const Chip* chip) const;

 private:
  void HideGraphics();

  ChipType shownType = ChipType::Chip;
  ItemColor shownColor = ItemColor::Red;
  int shownLevel = 0;
};

}  // namespace rivetta::NXMatch3
