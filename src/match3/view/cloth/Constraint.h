// What a PointWorld enforces after each integration: springs, side limits and pins.
// A constraint borrows its points from the world.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "match3/view/cloth/PointWorld.h"

namespace rivetta::NXCloth {

class Constraint {
 public:
  virtual ~Constraint() = default;
  virtual void Solve(PointWorld& /*world*/) {}
};

// Pulls two points toward their resting distance. Coinciding ends have no direction and are left.
class SpringLink final : public Constraint {
 public:
  PointMass* p1 = nullptr;
  PointMass* p2 = nullptr;
  float stiffness = 0.5f;
  float restingDistance = 1;

  void InitWithPointsAtRest(PointMass& first, PointMass& second, float springStiffness);
  void Solve(PointWorld& world) override;
};

// Keeps a point on the side of another on which it started, so that the cloth cannot fold over.
class PointPositionConstraint final : public Constraint {
 public:
  enum class Direction { X, Y, XY };

  PointMass* point = nullptr;
  PointMass* pointToConstrainBy = nullptr;
  float minDistance = 0.1f;
  int initialXSign = 1;
  int initialYSign = 1;
  Direction constrainDirection = Direction::X;

  void Init(PointMass& corrected, PointMass& reference, Direction direction);
  void Solve(PointWorld& world) override;

 private:
  float KeepOnSide(float value, float reference, int side) const;
};

// Holds points at fixed offsets from a centre that its owner moves.
class MultiPointAttachConstraint final : public Constraint {
 public:
  struct PointPosition {
    PointMass* point;
    Vec3 localPosition;
  };

  Vec3 centralPosition{0};
  std::vector<PointPosition> points;

  void Init(Vec3 centre);
  void FixPoint(PointMass& point);
  void Solve(PointWorld& world) override;
};

}  // namespace rivetta::NXCloth
