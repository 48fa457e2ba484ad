/*
 * Sets every listed sprite by exact name, so a name that no entry has leaves them all hidden.
 */
#include "match3/view/obstacles/SlotColorSlateBehaviour.h"

#include "app/helpers/NXUtil.h"
#include "engine/render/SpriteRenderer.h"

namespace rivetta::NXMatch3 {

void SlotColorSlateBehaviour::Init(std::string_view spriteName) {
  for (const SpriteDescriptor& entry : sprites)
    NXUtil::SetActive(entry.sprite, entry.spriteName == spriteName);
}

}  // namespace rivetta::NXMatch3
