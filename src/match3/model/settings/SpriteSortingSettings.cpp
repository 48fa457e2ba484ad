/*
 * Passes the stored layer and order to a renderer in one call.
 */
#include "match3/model/settings/SpriteSortingSettings.h"

#include "engine/render/Renderer.h"

namespace rivetta::NXMatch3 {

void SpriteSortingSettings::Set(Renderer* renderer) const {
  if (renderer) renderer->SetSorting({sortingLayerId, sortingOrder});
}

}  // namespace rivetta::NXMatch3
