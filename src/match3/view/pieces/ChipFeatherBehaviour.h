// A feather, tinted for the colour of the chip that it came from.
#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "match3/model/ItemColor.h"

namespace rivetta {
class SpriteRenderer;
}  // namespace rivetta

namespace rivetta::NXMatch3 {

class ChipFeatherBehaviour final : public Component {
 public:
  struct ColorSetup {
    ItemColor itemColor = ItemColor::Red;
    Handle<SpriteRenderer> spriteRenderer;
    Color color;
  };

  std::vector<ColorSetup> colors;

  void Init(ItemColor itemColor);
};

}  // namespace rivetta::NXMatch3
