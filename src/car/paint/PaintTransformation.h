// One step of sand-blasting or spraying a part: the masks that are painted together, and how the tool is set
// for them. Its children stand in for the part meanwhile.
#pragma once

#include <vector>

#include "car/paint/NXPaintableTexture.h"

namespace rivetta {

class PaintTransformation : public Component {
 public:
  std::vector<Handle<NXPaintableTexture>> paintableTextures;
  bool changeSphereSize = false;
  float sphereSize = 0;
  bool useParticleColor = false;
  Color particleColor;
  float sprayCameraDistance = 2;  // of the tool
  int toolVariantIndex = 0;
  RIVETTA_FIELDS(paintableTextures, changeSphereSize, sphereSize, useParticleColor, particleColor,
                 sprayCameraDistance, toolVariantIndex)

  void Init() {}
  void ClearTexturesToColor(Color color);
  void RenderSphere(const NXPSphereCommand::Params& params);
  // The mean of its masks, and 1 when it has none.
  float FillPercent();
  void ReleaseAll();
};

}  // namespace rivetta
