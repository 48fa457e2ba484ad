// Draws a mesh, each sub-mesh with the material of the same index, or with the last one when there are fewer.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace rivetta {

class MeshRenderer : public Renderer {
 public:
  MeshPtr mesh;

  MeshRenderer() = default;
  explicit MeshRenderer(MeshPtr mesh, MaterialPtr material = nullptr);

  // What it covers in the world.
  Bounds bounds() const;

  void Draw(DrawList& list) override;
};

}  // namespace rivetta
