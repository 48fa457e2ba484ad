/*
 * Passes each operation on to the step's masks in turn, and averages how far they are painted.
 */
#include "car/paint/PaintTransformation.h"

namespace rivetta {

void PaintTransformation::ClearTexturesToColor(Color color) {
  for (NXPaintableTexture* texture : paintableTextures) {
    texture->ClearToColor(color);
    texture->ApplyRenderTextureToMaterials();
  }
}

void PaintTransformation::RenderSphere(const NXPSphereCommand::Params& params) {
  for (NXPaintableTexture* texture : paintableTextures) texture->RenderSphere(params);
}

float PaintTransformation::FillPercent() {
  // Avoids dividing by zero, so a step with no masks counts as done.
  if (paintableTextures.empty()) return 1;
  float sum = 0;
  for (NXPaintableTexture* texture : paintableTextures) sum += texture->PaintInPercentage();
  return sum / static_cast<float>(paintableTextures.size());
}

void PaintTransformation::ReleaseAll() {
  for (NXPaintableTexture* texture : paintableTextures) {
    // The materials let go of the texture first, so that none still shows it when it is released.
    texture->RemoveRenderTextureFromMaterials();
    texture->ReleaseRenderTexture();
  }
}

}  // namespace rivetta
