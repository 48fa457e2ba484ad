// A `DistortedImageRenderer` drawn in the world, through the `MeshRenderer` on its object. Changes show only
// after the next `CreateGeometry`.
#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/RenderGroup.h"
#include "rooms/images/DistortedImageRenderer.h"

namespace rivetta {

class DistortedSprite : public Component {
 public:
  DistortedImageRenderer distortedImageRenderer;
  Sorting sortingSettings;

  void CreateGeometry();

 private:
  MeshPtr mesh;
};

}  // namespace rivetta
