// Gives several sprites one alpha, once the frame's animations have set it. They keep their colours.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace rivetta {

class SpriteRenderer;

class SpriteGroup : public Component {
 public:
  std::vector<Handle<SpriteRenderer>> sprites;
  float alphaValue = 1;

 private:
  void LateUpdate() override;
};

}  // namespace rivetta
