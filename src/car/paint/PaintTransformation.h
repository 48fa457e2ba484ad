// One step of sand-blasting or spraying: stand-in meshes, the masks that are painted on them, and the
// settings of the tool.
#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/data/Fields.h"
#include "engine/scene/Component.h"

namespace rivetta {

class NXPaintableTexture;

class PaintTransformation : public Component {
 public:
  std::vector<Handle<NXPaintableTexture>> paintableTextures;
  bool changeSphereSize = false;
  float sphereSize = 0;
  bool useParticleColor = false;
  Color particleColor;
  float sprayCameraDistance = 2;
  int toolVariantIndex = 0;
  RIVETTA_FIELDS(paintableTextures, changeSphereSize, sphereSize, useParticleColor, particleColor,
                 sprayCameraDistance, toolVariantIndex)

  void Init() {}
};

}  // namespace rivetta
