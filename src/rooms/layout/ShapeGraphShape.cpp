/*
 * Tests a point against a convex polygon by checking that it lies on the same side of every edge,
 * and tells the winding from the sign of the area.
 */
#include "rooms/layout/ShapeGraphShape.h"

#include "app/helpers/NXUtil.h"

namespace rivetta {

bool ShapeGraphShape::IsInside(Vec2 point) const {
  if (points.size() < 3) return false;
  const auto sideOfEdge = [&](size_t i) {
    // The modulo joins the last point back to the first.
    const Vec2 edge = Normalized(points[(i + 1) % points.size()] - points[i]);
    const Vec2 toPoint = Normalized(point - points[i]);
    return Sign(edge.x * toPoint.y - edge.y * toPoint.x);
  };
  for (size_t i = 1; i < points.size(); ++i) {
    if (sideOfEdge(i) != sideOfEdge(0)) return false;
  }
  return true;
}

ShapeGraphShape::Orientation ShapeGraphShape::GetOrientation() const {
  return NXUtil::SignedArea(points) < 0 ? Orientation::CCW : Orientation::CW;
}

}  // namespace rivetta
