// The saucer that hovers over a disco ball during its preview, showing what it will take.
#pragma once

#include <vector>

#include "engine/scene/GameObject.h"
#include "match3/model/ChipType.h"
#include "match3/model/ItemColor.h"

namespace rivetta {
class SpriteRenderer;
}  // namespace rivetta

namespace rivetta::NXMatch3 {

class FlyingSaucerBehaviour final : public Component {
 public:
  struct VisualStyle {
    ChipType chipType = ChipType::Chip;
    ItemColor itemColor = ItemColor::Red;
    std::vector<Handle<GameObject>> visualItems;

    // Only plain chips are told apart by colour.
    bool IsApplicable(ChipType type, ItemColor color) const {
      return type == chipType && (type != ChipType::Chip || color == itemColor);
    }
    void SetActive(bool active) const;
  };

  Handle<SpriteRenderer> iconSprite;
  std::vector<VisualStyle> visualStyles;

  void Init(ChipType chipType, ItemColor itemColor);
  void RemoveFromGame() { Destroy(gameObject()); }
};

}  // namespace rivetta::NXMatch3
