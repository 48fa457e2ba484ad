/*
 * Meshes a sprite's border round a quadrilateral as four repeating bands, four corner cells and a
 * centre that is stretched once. `FillMeshScheme` has `FillEdges` write one record for each edge,
 * and the positions and texture coordinates of all the pieces are then taken from those records.
 * The corners must run anticlockwise, since a band lies to the right of its edge; in the other
 * order it would fall inside.
 */
#include "rooms/images/DistortedImageRenderer.h"

#include <array>
#include <cmath>

#include "engine/ui/VertexBuffer.h"

namespace rivetta {
namespace {

// A longer edge is not meant seriously, and is stretched.
constexpr float maxTilesPerEdge = 4096;

using VertexProperties = DistortedImageRenderer::VertexProperties;

// The corners run bottom-left, bottom-right, top-right, top-left, and edge i runs from corner i to the next:
// bottom, right, top, left.
void FillEdges(DistortedImageRenderer::Edges& edges, const std::array<Vec3, 4>& quad, const Sprite& sprite) {
  const SpriteBorder& border = sprite.border;
  const Rect uv = InnerUvs(sprite);
  // One repeat is the sprite without its borders. A sprite of 64 by 64 with borders of 16 gives a
  // tile of 32 and inner coordinates from 0.25 to 0.75; its bottom strip spans x from 0.25 to
  // 0.75, with y 0.25 at the edge and 0 outside.
  const Vec2 tile = sprite.pixelSize - Vec2(border.left + border.right, border.bottom + border.top);
  const std::array<Vec2, 4> outer{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
  const std::array<float, 4> widths{border.bottom, border.right, border.top, border.left};

  for (size_t i = 0; i < edges.size(); ++i) {
    const size_t next = (i + 1) % edges.size();
    const Vec2 inner = uv.PointAt(outer[i]), nextInner = uv.PointAt(outer[next]);
    // The border band keeps the inner coordinate along the edge and takes the outer one across it.
    const bool runsAlongX = i % 2 == 0;
    const auto across = [runsAlongX](Vec2 along, Vec2 out) {
      return runsAlongX ? Vec2(along.x, out.y) : Vec2(out.x, along.y);
    };
    VertexProperties& edge = edges[i];
    edge.Init(quad[i], quad[next], widths[i], runsAlongX ? tile.x : tile.y);
    edge.InitOuterUV(inner, nextInner, outer[i], outer[next]);
    edge.InitBorderUV(inner, nextInner, across(inner, outer[i]), across(nextInner, outer[next]));
  }
}

void AddTiledBand(VertexBuffer& toFill, const VertexProperties& edge, Color color,
                  DistortedImageRenderer::Quad& quad) {
  const float length = glm::distance(edge.vertexInner, edge.nextVertexInner);
  // Without a positive tile the loop below could not advance, so a sprite that is all border along
  // this axis gets a single piece as long as the edge.
  const bool canTile = edge.borderLength > 0 && length <= maxTilesPerEdge * edge.borderLength;
  const float tile = canTile ? edge.borderLength : length;

  float start = 0;
  // An edge of 100 with a tile of 32 is cut at 32, 64 and 96. The last piece is 4 long and shows 4
  // / 32 = 0.125 of the strip. An edge of no length still adds one flat quad.
  do {
    const float end = std::min(start + tile, length);
    const float from = InverseLerp(0, length, start);
    const float to = InverseLerp(0, length, end);
    const float shown = InverseLerp(0, tile, end - start);
    quad = {{{edge.GetVertexBorder(from, 0), edge.borderUv00, color},
             {edge.GetVertexBorder(to, 0), edge.GetVertexBorderUV(shown, 0), color},
             {edge.GetVertexBorder(to, 1), edge.GetVertexBorderUV(shown, 1), color},
             {edge.GetVertexBorder(from, 1), edge.borderUv01, color}}};
    toFill.AddQuad(quad);
    start = end;
  } while (start < length);
}

// Where the outer sides of two bands meet.
Vec3 OuterCorner(const VertexProperties& edge, const VertexProperties& next) {
  const Vec3 along = edge.directionToNext;
  // The point on this band's outer line that is squarely opposite the start of the next band's
  // outer line. At a right angle it is already the corner.
  const Vec3 foot =
      edge.GetVertexBorder(1, 1) + along * glm::dot(along, next.orthoDirection) * next.borderWidth;
  const float gap = glm::distance(next.GetVertexBorder(0, 1), foot);
  const float sine = std::abs(glm::dot(edge.orthoDirection, next.directionToNext));
  // Rounding can put a right angle's sine above 1, and edges in one line never meet.
  const bool doMeet = sine > 1e-4f && sine < 1;
  // The gap times the cotangent of the turn is the distance from the foot to the crossing. Take a
  // corner at (0, 0), borders of 10, this edge along (1, 0) and the next along (0.6, 0.8): the
  // foot is (8, -10), the gap 4 and the sine 0.8, so the overshoot is 3. The edges point partly
  // the same way, so it goes backwards, to (5, -10).
  const float overshoot = doMeet ? gap * std::sqrt(1 / (sine * sine) - 1) : 0;
  return foot + along * overshoot * Sign(-glm::dot(along, next.directionToNext));
}

void AddCornerCell(VertexBuffer& toFill, const VertexProperties& edge, const VertexProperties& next,
                   Color color, DistortedImageRenderer::Quad& quad) {
  // Starts at the corner the two edges share and goes round by the outer ends of both bands.
  // Reusing their points and texture coordinates leaves no seam.
  quad = {{{edge.nextVertexInner, edge.borderUv10, color},
           {edge.GetVertexBorder(1, 1), edge.borderUv11, color},
           {OuterCorner(edge, next), edge.uv11, color},
           {next.GetVertexBorder(0, 1), next.borderUv01, color}}};
  toFill.AddQuad(quad);
}

}  // namespace

void DistortedImageRenderer::VertexProperties::Init(Vec3 currentPos, Vec3 nextPos, float width,
                                                    float length) {
  vertexInner = currentPos;
  nextVertexInner = nextPos;
  borderWidth = width;
  borderLength = length;
  directionToNext = Normalized(nextVertexInner - vertexInner);
  // An edge that runs right, (1, 0), gets (0, -1), which is below it and so outside for the bottom
  // edge.
  orthoDirection = {directionToNext.y, -directionToNext.x, 0};
}

void DistortedImageRenderer::VertexProperties::InitOuterUV(Vec2 innerStart, Vec2 innerEnd, Vec2 outerStart,
                                                           Vec2 outerEnd) {
  // The first digit is 0 at the edge's start and 1 at its end; the second is 0 on the inner side
  // and 1 on the outer.
  uv00 = innerStart;
  uv10 = innerEnd;
  uv01 = outerStart;
  uv11 = outerEnd;
}

void DistortedImageRenderer::VertexProperties::InitBorderUV(Vec2 innerStart, Vec2 innerEnd, Vec2 outerStart,
                                                            Vec2 outerEnd) {
  borderUv00 = innerStart;
  borderUv10 = innerEnd;
  borderUv01 = outerStart;
  borderUv11 = outerEnd;
}

Vec3 DistortedImageRenderer::VertexProperties::GetVertexBorder(float x, float y) const {
  return Lerp(vertexInner, nextVertexInner, x) + orthoDirection * borderWidth * Clamp01(y);
}

Vec2 DistortedImageRenderer::VertexProperties::GetVertexBorderUV(float x, float y) const {
  // Three corners are enough, because the strip is a rectangle in the texture.
  return borderUv00 + (borderUv10 - borderUv00) * x + (borderUv01 - borderUv00) * y;
}

Rect InnerUvs(const Sprite& sprite) {
  const SpriteBorder& border = sprite.border;
  return Rect::Between(Vec2(border.left, border.bottom) / sprite.pixelSize,
                       1.0f - Vec2(border.right, border.top) / sprite.pixelSize);
}

void DistortedImageRenderer::FillMeshScheme(VertexBuffer& toFill, const Sprite* sprite, Color color,
                                            Color innerColor, const std::array<Vec3, 4>& corners,
                                            std::optional<Quad>& quad, std::optional<Edges>& innerVertex) {
  // Clearing comes before the test, so that an image that loses its sprite does not keep its old
  // mesh.
  toFill.Clear();
  if (!sprite) return;

  if (!innerVertex) innerVertex.emplace();
  if (!quad) quad.emplace();
  // Refers to the scratch itself, so it sees what `FillEdges` writes next.
  const Edges& edges = *innerVertex;
  FillEdges(*innerVertex, corners, *sprite);
  for (const VertexProperties& edge : edges) AddTiledBand(toFill, edge, color, *quad);
  for (size_t i = 0; i < edges.size(); ++i)
    AddCornerCell(toFill, edges[i], edges[(i + 1) % edges.size()], color, *quad);
  // The edges' starts are the four corners, and `borderUv00` is the inner texture coordinate at
  // each.
  for (size_t i = 0; i < edges.size(); ++i)
    (*quad)[i] = {edges[i].vertexInner, edges[i].borderUv00, innerColor};
  toFill.AddQuad(*quad);
}

}  // namespace rivetta
