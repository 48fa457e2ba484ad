/*
 * Solves the three kinds of constraint by moving points directly. Each Init or FixPoint records a
 * relation from the positions at that moment, and Solve restores it later. Springs move only the
 * current position, so their correction carries on as velocity, while side limits and pins also
 * reset the previous position and stop the point.
 */
#include "match3/view/cloth/Constraint.h"

#include <algorithm>

namespace rivetta::NXCloth {

void SpringLink::InitWithPointsAtRest(PointMass& first, PointMass& second, float springStiffness) {
  p1 = &first;
  p2 = &second;
  restingDistance = glm::distance(first.currentPosition, second.currentPosition);
  stiffness = springStiffness;
}

// Each end takes half of the correction. With length 3, rest 2 and stiffness 0.5 each moves 0.25,
// leaving a gap of 2.5.
void SpringLink::Solve(PointWorld& /*world*/) {
  const Vec3 difference = p2->currentPosition - p1->currentPosition;
  const float length = glm::length(difference);
  if (length == 0) return;
  const Vec3 correction = difference * (stiffness * (length - restingDistance) / length * 0.5f);
  p1->currentPosition += correction;
  p2->currentPosition -= correction;
}

void PointPositionConstraint::Init(PointMass& corrected, PointMass& reference, Direction direction) {
  point = &corrected;
  pointToConstrainBy = &reference;
  constrainDirection = direction;
  const Vec3 difference = corrected.currentPosition - reference.currentPosition;
  // A difference of zero counts as the positive side.
  initialXSign = difference.x < 0 ? -1 : 1;
  initialYSign = difference.y < 0 ? -1 : 1;
}

float PointPositionConstraint::KeepOnSide(float value, float reference, int side) const {
  return side < 0 ? std::min(reference - minDistance, value) : std::max(reference + minDistance, value);
}

void PointPositionConstraint::Solve(PointWorld& /*world*/) {
  const Vec3& reference = pointToConstrainBy->currentPosition;
  Vec3 allowed = point->currentPosition;
  if (constrainDirection != Direction::Y) {
    allowed.x = KeepOnSide(allowed.x, reference.x, initialXSign);
  }
  if (constrainDirection != Direction::X) {
    allowed.y = KeepOnSide(allowed.y, reference.y, initialYSign);
  }
  // A point already within its limit must be left alone, since resetting it would wipe out its
  // velocity on both axes.
  if (allowed != point->currentPosition) point->SetRestingPostion(allowed);
}

void MultiPointAttachConstraint::Init(Vec3 centre) {
  points.clear();
  centralPosition = centre;
}

void MultiPointAttachConstraint::FixPoint(PointMass& point) {
  points.push_back({&point, point.currentPosition - centralPosition});
}

void MultiPointAttachConstraint::Solve(PointWorld& /*world*/) {
  for (const PointPosition& pin : points) {
    pin.point->SetRestingPostion(centralPosition + pin.localPosition);
  }
}

}  // namespace rivetta::NXCloth
