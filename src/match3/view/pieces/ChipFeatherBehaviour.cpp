/*
 * Tints the renderer of each entry with the given colour; entries for other colours keep their
 * tint.
 */
#include "match3/view/pieces/ChipFeatherBehaviour.h"

#include "engine/render/SpriteRenderer.h"

namespace rivetta::NXMatch3 {

void ChipFeatherBehaviour::Init(ItemColor itemColor) {
  for (const ColorSetup& setup : colors) {
    if (setup.itemColor == itemColor && setup.spriteRenderer) setup.spriteRenderer->color = setup.color;
  }
}

}  // namespace rivetta::NXMatch3
