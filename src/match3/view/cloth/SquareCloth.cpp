/*
 * Builds the grid in a fixed order: points, then springs, then side limits. The springs take their
 * lengths, and the limits their sides, from where the points stand, so the points must be in place
 * first. The world solves in the order of adding, so within a pass the limits have the last word
 * over the springs.
 */
#include "match3/view/cloth/SquareCloth.h"

#include "match3/view/AnimRandom.h"

namespace rivetta::NXCloth {

void SquareCloth::Init(int columns, int rows, Vec3 size, float pointDamping, float springStiffness,
                       Vec3 globalOffset) {
  columnCount = columns;
  rowCount = rows;
  damping = pointDamping;
  stiffness = springStiffness;
  // The world goes first because it holds pointers into both lists below.
  pointWorld.Clear();
  springs.clear();
  sideLimits.clear();

  AddPoints(size, globalOffset);
  for (int row = 0; row <= rowCount; ++row) {
    for (int column = 0; column <= columnCount; ++column) AddSpringsFrom(column, row);
  }
  for (int row = 0; row <= rowCount; ++row) {
    for (int column = 0; column <= columnCount; ++column) AddSideLimitsFrom(column, row);
  }
}

// Points are added row by row, the order GetPointIndex counts on. Width 1 with 4 columns gives 5
// points per row, 0.25 apart from -0.5 to 0.5.
void SquareCloth::AddPoints(Vec3 size, Vec3 globalOffset) {
  const Vec3 columnStep{size.x / static_cast<float>(columnCount), 0, 0};
  const Vec3 rowStep{0, size.y / static_cast<float>(rowCount), 0};
  const Vec3 origin{-size.x * 0.5f, -size.y * 0.5f, 0};
  for (int row = 0; row <= rowCount; ++row) {
    for (int column = 0; column <= columnCount; ++column) {
      pointWorld.AddPoint({.dampingFactor = damping})
          .SetRestingPostion(origin + columnStep * static_cast<float>(column) +
                             rowStep * static_cast<float>(row) + globalOffset);
    }
  }
}

// Links run only rightward or upward, so no pair is joined twice.
void SquareCloth::AddSpringsFrom(int column, int row) {
  if (column < columnCount) AddSpring(column, row, column + 1, row);
  if (row < rowCount) {
    AddSpring(column, row, column, row + 1);
    if (column < columnCount) AddSpring(column, row, column + 1, row + 1);
    if (column > 0) AddSpring(column, row, column - 1, row + 1);
  }
  // These skip a point and resist bending. The bound matters: with 4 columns, column 3 + 2 would
  // be index 5, the first point of the next row.
  if (column < columnCount - 1) AddSpring(column, row, column + 2, row);
  if (row < rowCount - 1) AddSpring(column, row, column, row + 2);
}

void SquareCloth::AddSideLimitsFrom(int column, int row) {
  const bool hasRight = column < columnCount;
  if (hasRight) AddPositionConstraint(column, row, column + 1, row, Direction::X);
  if (row < rowCount) {
    AddPositionConstraint(column, row, column, row + 1, Direction::Y);
    if (hasRight) AddPositionConstraint(column, row, column + 1, row + 1, Direction::XY);
  }
  if (row > 0 && hasRight) AddPositionConstraint(column, row, column + 1, row - 1, Direction::XY);
}

// A stiffness of 0.5 with a spread of 0.05 gives 0.475 to 0.525. The deque keeps earlier springs
// in place as it grows, so the world's pointers hold.
void SquareCloth::AddSpring(int column1, int row1, int column2, int row2) {
  const float spread = NXMatch3::AnimRandom::Range(-stiffnessRandom, stiffnessRandom);
  SpringLink& spring = springs.emplace_back();
  spring.InitWithPointsAtRest(PointAt(column1, row1), PointAt(column2, row2), stiffness * (1 + spread));
  pointWorld.AddConstraint(spring);
}

void SquareCloth::AddPositionConstraint(int column1, int row1, int column2, int row2, Direction direction) {
  PointPositionConstraint& limit = sideLimits.emplace_back();
  limit.Init(PointAt(column2, row2), PointAt(column1, row1), direction);
  pointWorld.AddConstraint(limit);
}

}  // namespace rivetta::NXCloth
