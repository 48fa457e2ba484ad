// Lays a nine-sliced sprite round any quadrilateral. The quadrilateral is the centre; the borders lie outside
// it at the sprite's own widths and repeat along the edges, so dashes keep their size on an edge of any
// length.
#pragma once

#include <array>
#include <optional>

#include "engine/core/Color.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"

namespace rivetta {

class VertexBuffer;

// The part of a sprite within its border, as texture coordinates.
Rect InnerUvs(const Sprite& sprite);

struct DistortedImageRenderer {
  // One edge of the quadrilateral, and the band of border outside it.
  struct VertexProperties {
    Vec3 vertexInner{0}, nextVertexInner{0};  // where the edge starts and ends
    Vec3 directionToNext{0};
    Vec3 orthoDirection{0};  // a quarter turn clockwise: outwards, for corners that run anticlockwise
    float borderWidth = 0;
    float borderLength = 0;  // after which the border repeats
    // The corner cells' pieces at this edge: inner start, inner end, outer end, outer start.
    Vec2 uv00{0}, uv10{0}, uv11{0}, uv01{0};
    // The border strip: inner edge at the start and the end, outer edge at the end and the start.
    Vec2 borderUv00{0}, borderUv10{0}, borderUv11{0}, borderUv01{0};

    void Init(Vec3 currentPos, Vec3 nextPos, float width, float length);
    void InitOuterUV(Vec2 innerStart, Vec2 innerEnd, Vec2 outerStart, Vec2 outerEnd);
    void InitBorderUV(Vec2 innerStart, Vec2 innerEnd, Vec2 outerStart, Vec2 outerEnd);
    // Along the edge, and across the band from the edge (0) to its outer side (1); both clamped.
    Vec3 GetVertexBorder(float x, float y) const;
    // The same for the strip's texture, unclamped.
    Vec2 GetVertexBorderUV(float x, float y) const;
  };
  using Quad = std::array<Vertex, 4>;
  using Edges = std::array<VertexProperties, 4>;  // bottom, right, top, left

  // Scheme FillMesh for any holder of these: the centre is the quadrilateral bl, br, tr, tl in `innerColor`,
  // and the rest is in `color`. The scratch records are made on first use and then reused. Replaces what the
  // buffer holds; a sprite that has no centre along an axis is stretched along it.
  static void FillMeshScheme(VertexBuffer& toFill, const Sprite* sprite, Color color, Color innerColor,
                             const std::array<Vec3, 4>& corners, std::optional<Quad>& quad,
                             std::optional<Edges>& innerVertex);

  Color color = colors::clear;
  SpritePtr sprite{};
  Vec3 tl{0}, tr{0}, bl{0}, br{0};
  Color innerColor = colors::clear;
  std::optional<Quad> quad;
  std::optional<Edges> innerVertex;

  void PopulateMesh(VertexBuffer& toFill) { FillMeshDistortCorners(toFill); }

 private:
  void FillMeshDistortCorners(VertexBuffer& toFill) {
    FillMeshScheme(toFill, sprite.get(), color, innerColor, {bl, br, tr, tl}, quad, innerVertex);
  }
};

}  // namespace rivetta
