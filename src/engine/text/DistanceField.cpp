/*
 * Collects the points where the shape's outline crosses between pixels, then finds the nearest one
 * to each output pixel and turns the distance into alpha. TraceEdge must leave the points ordered
 * by column, since DistanceTo begins with a binary search. Distances are in fine pixels until the
 * final division by the limit.
 */
#include "engine/text/DistanceField.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"

namespace rivetta {
namespace {

struct EdgePoint {
  int column;
  Vec2 position;
};

// Where the coverage crosses one half between neighbouring pixels, ordered by column.
std::vector<EdgePoint> TraceEdge(const Coverage& shape) {
  const auto level = [&](int x, int y) {
    // The half offset means that a level is never zero, so a crossing shows as a change of sign:
    // 100 beside 200 gives -27.5 and 72.5, a crossing 0.275 of the way.
    return static_cast<float>(shape.values[y * shape.width + x]) - 127.5f;
  };
  std::vector<EdgePoint> edge;
  for (int x = 0; x + 1 < shape.width; ++x) {
    for (int y = 0; y + 1 < shape.height; ++y) {
      const float here = level(x, y);
      const float right = level(x + 1, y);
      const float above = level(x, y + 1);
      if (here * right < 0) edge.push_back({x, Vec2(x, y) + Vec2(here / (here - right), 0)});
      if (here * above < 0) edge.push_back({x, Vec2(x, y) + Vec2(0, here / (here - above))});
    }
  }
  return edge;
}

// Searches outwards from the point's column, and stops where no column can hold anything nearer.
float DistanceTo(const std::vector<EdgePoint>& edge, int x, int y, float limit) {
  float nearestSquared = limit * limit;
  const auto visit = [&](const EdgePoint& point) {
    const float dx = point.position.x - static_cast<float>(x);
    const float dy = point.position.y - static_cast<float>(y);
    nearestSquared = std::min(nearestSquared, dx * dx + dy * dy);
    // A point lies up to one pixel right of its column, so 1 comes off to keep this a lower bound.
    const auto columns = static_cast<float>(std::max(std::abs(point.column - x) - 1, 0));
    return columns * columns < nearestSquared;
  };
  const auto middle = std::ranges::lower_bound(edge, x, {}, &EdgePoint::column);
  std::find_if_not(middle, edge.end(), visit);
  std::find_if_not(std::make_reverse_iterator(middle), edge.rend(), visit);
  return std::sqrt(nearestSquared);
}

}  // namespace

Bitmap DistanceField(const Coverage& shape, int oversampling, int spread) {
  const std::vector<EdgePoint> edge = TraceEdge(shape);
  const auto limit = static_cast<float>(spread * oversampling);
  Bitmap field(shape.width / oversampling, shape.height / oversampling);
  for (int row = 0; row < field.height; ++row) {
    for (int column = 0; column < field.width; ++column) {
      const int x = column * oversampling + oversampling / 2;
      const int y = row * oversampling + oversampling / 2;
      const float side = shape.values[y * shape.width + x] > 127 ? 1 : -1;
      // The distance never exceeds the limit, so this stays within 0 to 1: with a limit of 36, 18
      // inside gives 0.75, stored as 191.
      const float value = 0.5f + 0.5f * side * DistanceTo(edge, x, y, limit) / limit;
      field.At(column, row).a = static_cast<uint8_t>(RoundToInt(value * 255));
    }
  }
  return field;
}

}  // namespace rivetta
