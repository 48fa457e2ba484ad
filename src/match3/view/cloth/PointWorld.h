// A world of Verlet points that advances in fixed steps and enforces a list of constraints.
// Points keep their address until Clear. Constraints are borrowed: whoever adds one keeps it alive
// until the next Clear. Stepping allocates nothing.
#pragma once

#include <deque>
#include <vector>

#include "engine/core/Math.h"

namespace rivetta::NXCloth {

class Constraint;
class PointWorld;

struct PointMass {
  Vec3 currentPosition{0};
  Vec3 previosPosition{0};
  float mass = 0;
  float dampingFactor = 0;  // The fraction of the velocity lost per step.
  Vec3 acceleration{0};     // Per square millisecond, on top of gravity.

  void SetRestingPostion(Vec3 position) { currentPosition = previosPosition = position; }
  void VerletIntegrate(float deltaTimeMilliseconds, const PointWorld& world);
};

class PointWorld {
 public:
  float fixedTimeStepMilliseconds = 10;
  float leftOverTimeMS = 0;
  int constraintRelaxationSteps = 1;
  Vec3 gravityMS{0};

  std::deque<PointMass>& Points() { return points; }
  const std::deque<PointMass>& Points() const { return points; }
  // Throws std::out_of_range for an index outside the list.
  PointMass& GetPoint(int index) { return points.at(static_cast<size_t>(index)); }

  // In units per square second.
  void SetGravity(Vec3 gravity) { gravityMS = gravity / 1'000'000.0f; }
  void Clear();
  // In the order in which they are solved.
  const std::vector<Constraint*>& Constraints() const { return constraints; }
  PointMass& AddPoint(const PointMass& point) { return points.emplace_back(point); }
  void AddConstraint(Constraint& constraint) { constraints.push_back(&constraint); }
  void Prepend(Constraint& constraint) { constraints.insert(constraints.begin(), &constraint); }

  // Runs as many whole steps as fit into `deltaTime` seconds and carries the rest over.
  void Step(float deltaTime);
  void VerletIntegrate();
  void SatisfyConstraints();

 private:
  std::deque<PointMass> points;
  std::vector<Constraint*> constraints;
};

}  // namespace rivetta::NXCloth
