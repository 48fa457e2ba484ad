// The base of an image that builds its own geometry, anew for every frame that is drawn.
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/VertexBuffer.h"

namespace rivetta {

class MeshImage : public Image {
 public:
  using Image::Image;

  // The buffer arrives empty. Positions are in the object's space, and UVs run 0 to 1 over the sprite.
  virtual void PopulateMesh(VertexBuffer& buffer) = 0;

  void Draw(DrawList& list) final {
    geometry.Clear();
    PopulateMesh(geometry);
    list.AddTriangles(geometry.vertices(), geometry.triangles(), texture());
  }

 private:
  VertexBuffer geometry;
};

}  // namespace rivetta
