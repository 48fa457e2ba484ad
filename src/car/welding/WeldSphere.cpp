/*
 * Sizes a bead through its scaler object and blends its material's colour, skipping the colour
 * when renderer or material is missing.
 */
#include "car/welding/WeldSphere.h"

#include "app/helpers/NXUtil.h"
#include "engine/render/MeshRenderer.h"

namespace rivetta {

void WeldSphere::SetScale(float scale) { NXUtil::SetScale(scalerTransform, Vec3(scale)); }

void WeldSphere::SetValues(float n) {
  if (!meshRenderer || !meshRenderer->sharedMaterial()) return;
  meshRenderer->material().SetColor(Lerp(colorFrom, colorTo, n));
}

}  // namespace rivetta
