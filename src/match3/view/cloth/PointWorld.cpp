/*
 * Advances the points in fixed steps: all points are integrated first, then the constraints run in
 * list order, each seeing what earlier ones have moved. Velocity is not stored but is the gap
 * between current and previous position.
 */
#include "match3/view/cloth/PointWorld.h"

#include <cmath>

#include "match3/view/cloth/Constraint.h"

namespace rivetta::NXCloth {

void PointMass::VerletIntegrate(float deltaTimeMilliseconds, const PointWorld& world) {
  const Vec3 velocity = currentPosition - previosPosition;
  previosPosition = currentPosition;
  currentPosition = currentPosition + velocity * (1 - dampingFactor) +
                    (acceleration + world.gravityMS) * (deltaTimeMilliseconds * deltaTimeMilliseconds);
}

void PointWorld::Clear() {
  points.clear();
  constraints.clear();
}

// With 10 ms steps and nothing left over, a 25 ms frame runs 2 steps and carries 5 ms into the
// next call.
void PointWorld::Step(float deltaTime) {
  const float total = leftOverTimeMS + deltaTime * 1000;
  const float steps = std::floor(total / fixedTimeStepMilliseconds);
  leftOverTimeMS = total - fixedTimeStepMilliseconds * steps;
  for (int step = 0; step < static_cast<int>(steps); ++step) {
    VerletIntegrate();
    SatisfyConstraints();
  }
}

void PointWorld::VerletIntegrate() {
  for (PointMass& point : points) point.VerletIntegrate(fixedTimeStepMilliseconds, *this);
}

void PointWorld::SatisfyConstraints() {
  for (int pass = 0; pass < constraintRelaxationSteps; ++pass) {
    for (Constraint* constraint : constraints) constraint->Solve(*this);
  }
}

}  // namespace rivetta::NXCloth
