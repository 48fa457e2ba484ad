// A closed polygon in a room's layout. Either winding will do, but it is taken to be convex.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/data/Fields.h"

namespace rivetta {

struct ShapeGraphShape {
  enum class Orientation { CCW, CW };

  std::vector<Vec2> points;
  RIVETTA_FIELDS(points)

  // Fewer than three points enclose nothing.
  bool IsInside(Vec2 point) const;
  Orientation GetOrientation() const;
};

}  // namespace rivetta
