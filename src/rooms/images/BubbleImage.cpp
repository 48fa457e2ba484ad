/*
 * Builds the mesh from four corner fans, four curved bands and a flat centre quad. `PopulateMesh`
 * refreshes the corner records first, as they depend on the current rectangle and sprite, and all
 * the pieces are then made from them. A fan and a band meet because both take the outline from
 * `PointOnSide` at the same parameter, `nextT` or `1 - prevT`. Side i starts at corner i, so the
 * sides run bottom, right, top, left.
 */
#include "rooms/images/BubbleImage.h"

#include "app/math/NXMath.h"
#include "rooms/images/DistortedImageRenderer.h"

namespace rivetta {
namespace {

// The axis that a side runs along.
int AxisOfSide(int side) { return side % 2; }

// `along` is the curve's parameter, not a share of its length. The second control point is
// measured back from the side's end, where right and left swap: a positive x bows the start of the
// side outwards but its end inwards.
Vec2 PointOnSide(const BubbleImage::VertexPropertiesList& corners, int side, float along) {
  const auto& from = corners[side];
  const auto& to = corners[(side + 1) % 4];
  const auto place = BubbleImage::VertexSettings::ToLocalControlPoint;
  return NXMath::CubicBezier(
      from.vertexOuter, place(from.vertexOuter, to.vertexOuter, from.settings->controlPoint2),
      place(to.vertexOuter, from.vertexOuter, to.settings->controlPoint1), to.vertexOuter, along);
}

}  // namespace

Vec2 BubbleImage::VertexSettings::ToLocalControlPoint(Vec2 fromVertex, Vec2 toVertex, Vec2 controlPoint) {
  const Vec2 side = toVertex - fromVertex;
  // From (0, 0) to (100, 0), the control point (0.1, 0.25) gives (25, -10): a quarter of the way
  // along, and a tenth of the side's length to its right.
  return fromVertex + side * controlPoint.y + Vec2(side.y, -side.x) * controlPoint.x;
}

const BubbleImage::VertexPropertiesList& BubbleImage::GetVertexPropertiesList() {
  const SpriteBorder& border = sprite()->border;
  const Rect outer = rect().localRect();
  const Rect inner = Rect::Between(outer.min() + Vec2(border.left, border.bottom),
                                   outer.max() - Vec2(border.right, border.top));

  const auto corner = [&](int index, Vec2 where, const VertexSettings& settings) -> VertexProperties {
    const Vec2 innerPoint = inner.PointAt(where), tip = outer.PointAt(where),
               opposite = outer.PointAt(1.0f - where);
    // In a rectangle of 200 by 100 with borders of 20, the bottom left corner reaches 20 / 200 =
    // 0.1 along the bottom (`nextT`) and 20 / 100 = 0.2 along the left side (`prevT`).
    const auto reach = [&](int along) { return InverseLerp(tip[along], opposite[along], innerPoint[along]); };
    const int next = AxisOfSide(index);
    return {innerPoint,           tip,         where,     InnerUvs(*sprite()).PointAt(where),
            reach(1 - next),      reach(next), &settings, index,
            &vertexPropertiesList};
  };
  vertexPropertiesList.vertexProperties = {corner(0, {0, 0}, bottomLeft), corner(1, {1, 0}, bottomRight),
                                           corner(2, {1, 1}, topRight), corner(3, {0, 1}, topLeft)};
  return vertexPropertiesList;
}

void BubbleImage::PopulateMesh(VertexBuffer& toFill) {
  toFill.Clear();
  if (!sprite()) return;

  const VertexPropertiesList& corners = GetVertexPropertiesList();
  for (int i = 0; i < 4; ++i) AddCornerFan(toFill, corners, i);
  std::array<Vertex, 4> center;
  for (int i = 0; i < 4; ++i) {
    AddSide(toFill, corners, i);
    center[i] = {{corners[i].vertexInner, 0}, corners[i].uvInner, color()};
  }
  toFill.AddQuad(center);
}

void BubbleImage::AddCornerFan(VertexBuffer& toFill, const VertexPropertiesList& corners, int index) const {
  const VertexProperties& corner = corners[index];
  const int hub = toFill.vertexCount();
  toFill.AddVertex({corner.vertexInner, 0}, color(), corner.uvInner);

  const auto addHalf = [&](int side, float from, float to) {
    const int along = AxisOfSide(side);
    for (int i = 0; i <= sideSubdivisions; ++i) {
      const float t = InverseLerp(0, static_cast<float>(sideSubdivisions), static_cast<float>(i));
      const float scale = Lerp(corner.settings->maxScale, 1, corner.settings->scaleCurve.Evaluate(t));
      // Unclamped, so that a scale above 1 can push the rim past the outline: at 1.5, a tip at (0,
      // 0) with its inner point at (20, 20) lands on (-10, -10).
      const Vec2 rim =
          LerpUnclamped(corner.vertexInner, PointOnSide(corners, side, Lerp(from, to, t)), scale);
      Vec2 uv = corner.uvOuter;
      // Only the coordinate along the side moves, so at t = 1 the texture matches the start of the
      // band.
      uv[along] = Lerp(corner.uvOuter[along], corner.uvInner[along], t);
      toFill.AddVertex({rim, 0}, color(), uv);
      // The first rim point of a half has no neighbour yet to form a triangle with.
      if (i > 0) toFill.AddTriangle(hub, toFill.vertexCount() - 2, toFill.vertexCount() - 1);
    }
  };
  addHalf(index, 0, corner.nextT);
  // The previous side ends at this corner, so its tip is at 1 and the walk goes backwards.
  addHalf((index + 3) % 4, 1, 1 - corner.prevT);
}

void BubbleImage::AddSide(VertexBuffer& toFill, const VertexPropertiesList& corners, int index) const {
  const VertexProperties& from = corners[index];
  const VertexProperties& to = corners[(index + 1) % 4];
  const int across = 1 - AxisOfSide(index);

  const auto inner = [&](float t) -> Vertex {
    return {{Lerp(from.vertexInner, to.vertexInner, t), 0}, Lerp(from.uvInner, to.uvInner, t), color()};
  };
  const auto outer = [&](float t) -> Vertex {
    Vec2 uv = inner(t).uv;
    uv[across] = from.uvOuter[across];
    return {{PointOnSide(corners, index, Lerp(from.nextT, 1 - to.prevT, t)), 0}, uv, color()};
  };
  for (int i = 0; i < iterations; ++i) {
    const float start = static_cast<float>(i) / static_cast<float>(iterations);
    const float end = static_cast<float>(i + 1) / static_cast<float>(iterations);
    toFill.AddQuad({inner(start), outer(start), outer(end), inner(end)});
  }
}

}  // namespace rivetta
