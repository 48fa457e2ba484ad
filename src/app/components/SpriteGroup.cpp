/*
 * Overwrites the alpha of the listed sprites every frame and passes over empty handles.
 */
#include "app/components/SpriteGroup.h"

#include "engine/render/SpriteRenderer.h"

namespace rivetta {

void SpriteGroup::LateUpdate() {
  for (SpriteRenderer* sprite : sprites) {
    if (sprite) sprite->color.a = alphaValue;
  }
}

}  // namespace rivetta
