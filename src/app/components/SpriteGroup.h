// Gives several sprites one alpha, once the frame's animations have set it. They keep their colours.
#pragma once

#include <vector>

#include "engine/render/SpriteRenderer.h"

namespace rivetta {

class SpriteGroup : public Component {
 public:
  std::vector<Handle<SpriteRenderer>> sprites;
  float alphaValue = 1;

 private:
  void LateUpdate() override {
    for (SpriteRenderer* sprite : sprites) {
      if (sprite) sprite->color.a = alphaValue;
    }
  }
};

}  // namespace rivetta
