// Lays a nine-sliced sprite round any quadrilateral. The quadrilateral is the centre; the borders lie outside
// it at the sprite's own widths and repeat along the edges, so dashes keep their size on an edge of any
// length.
#pragma once

#include "engine/core/Color.h"
#include "engine/render/Sprite.h"

namespace rivetta {

class VertexBuffer;

struct QuadCorners {
  Vec3 bl{0}, tl{0}, tr{0}, br{0};
};

// The part of a sprite within its border, as texture coordinates.
Rect InnerUvs(const Sprite& sprite);

struct DistortedImageRenderer {
  Color color = colors::clear;
  SpritePtr sprite{};
  QuadCorners corners{};
  Color innerColor = colors::clear;

  // Replaces what the buffer holds. A sprite that has no centre along an axis is stretched along it.
  void PopulateMesh(VertexBuffer& toFill) const;
};

}  // namespace rivetta
