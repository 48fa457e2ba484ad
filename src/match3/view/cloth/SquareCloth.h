// A grid of Verlet points held together by springs and kept from folding by side limits.
// Row 0 is the bottom and column 0 the left. It knows nothing of chips or of drawing.
#pragma once

#include <deque>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "match3/view/cloth/Constraint.h"
#include "match3/view/cloth/PointWorld.h"

namespace rivetta {
class GameObject;
}

namespace rivetta::NXCloth {

class SquareCloth {
 public:
  using Direction = PointPositionConstraint::Direction;

  // The space of the points, noted by the driver for the renderer.
  Handle<GameObject> localPositionTransform;
  bool isWorldPosition = false;

  float stiffnessRandom = 0;  // The relative spread of the springs' stiffness.
  PointWorld pointWorld;
  int rowCount = 0;
  int columnCount = 0;
  float damping = 0.5f;
  float stiffness = 0.5f;

  SquareCloth() = default;
  SquareCloth(const SquareCloth&) = delete;
  SquareCloth& operator=(const SquareCloth&) = delete;

  int GetPointIndex(int column, int row) const { return column + row * (columnCount + 1); }
  PointMass& PointAt(int column, int row) { return pointWorld.GetPoint(GetPointIndex(column, row)); }

  // Rebuilds the grid at rest, centred on `globalOffset`. Both counts must be at least 1.
  void Init(int columns, int rows, Vec3 size, float pointDamping, float springStiffness, Vec3 globalOffset);
  void AddSpring(int column1, int row1, int column2, int row2);
  // The first point is the reference; the second is the one corrected.
  void AddPositionConstraint(int column1, int row1, int column2, int row2, Direction direction);

 private:
  void AddPoints(Vec3 size, Vec3 globalOffset);
  void AddSpringsFrom(int column, int row);
  void AddSideLimitsFrom(int column, int row);

  std::deque<SpringLink> springs;
  std::deque<PointPositionConstraint> sideLimits;
};

}  // namespace rivetta::NXCloth
