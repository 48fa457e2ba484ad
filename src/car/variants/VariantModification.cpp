/*
 * Puts the material into its slot, taking a negative index as slot 0 and skipping a higher slot
 * that the renderer lacks.
 */
#include "car/variants/VariantModification.h"

#include <algorithm>

#include "engine/render/MeshRenderer.h"

namespace rivetta {

void VariantModification::Apply(bool useSharedMaterial) const {
  if (!materialToApply || !rendererToApplyTo) return;
  MeshRenderer& renderer = *rendererToApplyTo;
  const int slot = std::max(materialIndex, 0);
  if (slot > 0) {
    if (slot >= std::ssize(renderer.sharedMaterials())) return;
    if (renderer.sharedMaterials()[slot] == materialToApply) return;
    // Called for its effect alone, before the slot is replaced.
    if (!useSharedMaterial) renderer.materials();
  }
  renderer.SetSharedMaterial(materialToApply, slot);
}

}  // namespace rivetta
