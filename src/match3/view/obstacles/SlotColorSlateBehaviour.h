// Shows the one sprite of a colour slate that has a given name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace rivetta {
class SpriteRenderer;
}  // namespace rivetta

namespace rivetta::NXMatch3 {

class SlotColorSlateBehaviour final : public Component {
 public:
  struct SpriteDescriptor {
    std::string spriteName;
    Handle<SpriteRenderer> sprite;
  };

  Handle<SpriteRenderer> sprite;
  std::vector<SpriteDescriptor> sprites;

  void Init(std::string_view spriteName);
};

}  // namespace rivetta::NXMatch3
