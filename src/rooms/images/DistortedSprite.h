// A `DistortedImageRenderer` drawn in the world, through the `MeshRenderer` on its object. Changes show only
// after the next `CreateGeometry`.
#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/RenderGroup.h"
#include "engine/ui/VertexBuffer.h"
#include "rooms/images/DistortedImageRenderer.h"

namespace rivetta {

class MeshRenderer;

class DistortedSprite : public Component {
 public:
  DistortedImageRenderer distortedImageRenderer;
  Sorting sortingSettings;

  // Each moves one corner of the quadrilateral, for the next `CreateGeometry`.
  void SetBl(Vec3 point) { distortedImageRenderer.bl = point; }
  void SetTl(Vec3 point) { distortedImageRenderer.tl = point; }
  void SetBr(Vec3 point) { distortedImageRenderer.br = point; }
  void SetTr(Vec3 point) { distortedImageRenderer.tr = point; }

  void CreateGeometry();
  // What holds the mesh, and what draws it, found once on the same object. Here one renderer does both, and
  // it is added when the object has none.
  MeshRenderer& meshFilter();
  MeshRenderer& meshRenderer();

 private:
  Handle<MeshRenderer> _meshFilter;
  Handle<MeshRenderer> _meshRenderer;
  MeshPtr mesh;
  VertexBuffer vertexHelper;  // kept, so that a rebuild reuses its room
};

}  // namespace rivetta
