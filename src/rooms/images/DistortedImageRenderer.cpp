#include "rooms/images/DistortedImageRenderer.h"

#include <array>
#include <cmath>

#include "engine/ui/VertexBuffer.h"

namespace rivetta {
namespace {

// A longer edge is not meant seriously, and is stretched.
constexpr float maxTilesPerEdge = 4096;

// One edge, and the band outside it.
struct VertexProperties {
  Vec3 vertexInner, nextVertexInner;
  float borderWidth, borderLength;
  // The band's texture: along the edge, and from the edge outwards.
  Vec2 startUv, endUv, outwardUv;

  Vec3 directionToNext() const { return Normalized(nextVertexInner - vertexInner); }
  Vec3 orthoDirection() const { return {directionToNext().y, -directionToNext().x, 0}; }

  Vec3 GetVertexBorder(float along, float across) const {
    return Lerp(vertexInner, nextVertexInner, along) + orthoDirection() * borderWidth * across;
  }
  Vec2 GetVertexBorderUV(float along, float across) const {
    return LerpUnclamped(startUv, endUv, along) + outwardUv * across;
  }
};

std::array<VertexProperties, 4> EdgesOf(const QuadCorners& quad, const Sprite& sprite) {
  const SpriteBorder& border = sprite.border;
  const Rect uv = InnerUvs(sprite);
  const Vec2 tile = sprite.pixelSize - Vec2(border.left + border.right, border.bottom + border.top);
  return {
      {{quad.bl, quad.br, border.bottom, tile.x, uv.PointAt({0, 0}), uv.PointAt({1, 0}), {0, -uv.y}},
       {quad.br, quad.tr, border.right, tile.y, uv.PointAt({1, 0}), uv.PointAt({1, 1}), {1 - uv.max().x, 0}},
       {quad.tr, quad.tl, border.top, tile.x, uv.PointAt({1, 1}), uv.PointAt({0, 1}), {0, 1 - uv.max().y}},
       {quad.tl, quad.bl, border.left, tile.y, uv.PointAt({0, 1}), uv.PointAt({0, 0}), {-uv.x, 0}}}};
}

void AddTiledBand(VertexBuffer& toFill, const VertexProperties& edge, Color color) {
  const float length = glm::distance(edge.vertexInner, edge.nextVertexInner);
  const bool canTile = edge.borderLength > 0 && length <= maxTilesPerEdge * edge.borderLength;
  const float tile = canTile ? edge.borderLength : length;

  float start = 0;
  do {
    const float end = std::min(start + tile, length);
    const float from = InverseLerp(0, length, start);
    const float to = InverseLerp(0, length, end);
    const float shown = InverseLerp(0, tile, end - start);
    toFill.AddQuad({{{edge.GetVertexBorder(from, 0), edge.GetVertexBorderUV(0, 0), color},
                     {edge.GetVertexBorder(to, 0), edge.GetVertexBorderUV(shown, 0), color},
                     {edge.GetVertexBorder(to, 1), edge.GetVertexBorderUV(shown, 1), color},
                     {edge.GetVertexBorder(from, 1), edge.GetVertexBorderUV(0, 1), color}}});
    start = end;
  } while (start < length);
}

// Where the outer sides of two bands meet.
Vec3 OuterCorner(const VertexProperties& edge, const VertexProperties& next) {
  const Vec3 along = edge.directionToNext();
  const Vec3 foot =
      edge.GetVertexBorder(1, 1) + along * glm::dot(along, next.orthoDirection()) * next.borderWidth;
  const float gap = glm::distance(next.GetVertexBorder(0, 1), foot);
  const float sine = std::abs(glm::dot(edge.orthoDirection(), next.directionToNext()));
  // Rounding can put a right angle's sine above 1, and edges in one line never meet.
  const bool doMeet = sine > 1e-4f && sine < 1;
  const float overshoot = doMeet ? gap * std::sqrt(1 / (sine * sine) - 1) : 0;
  return foot + along * overshoot * Sign(-glm::dot(along, next.directionToNext()));
}

void AddCornerCell(VertexBuffer& toFill, const VertexProperties& edge, const VertexProperties& next,
                   Color color) {
  toFill.AddQuad({{{edge.nextVertexInner, edge.endUv, color},
                   {edge.GetVertexBorder(1, 1), edge.endUv + edge.outwardUv, color},
                   {OuterCorner(edge, next), edge.endUv + edge.outwardUv + next.outwardUv, color},
                   {next.GetVertexBorder(0, 1), next.startUv + next.outwardUv, color}}});
}

}  // namespace

Rect InnerUvs(const Sprite& sprite) {
  const SpriteBorder& border = sprite.border;
  return Rect::Between(Vec2(border.left, border.bottom) / sprite.pixelSize,
                       1.0f - Vec2(border.right, border.top) / sprite.pixelSize);
}

void DistortedImageRenderer::PopulateMesh(VertexBuffer& toFill) const {
  toFill.Clear();
  if (!sprite) return;

  const std::array<VertexProperties, 4> edges = EdgesOf(corners, *sprite);
  for (const VertexProperties& edge : edges) AddTiledBand(toFill, edge, color);
  std::array<Vertex, 4> center;
  for (size_t i = 0; i < edges.size(); ++i) {
    AddCornerCell(toFill, edges[i], edges[(i + 1) % edges.size()], color);
    center[i] = {edges[i].vertexInner, edges[i].startUv, innerColor};
  }
  toFill.AddQuad(center);
}

}  // namespace rivetta
