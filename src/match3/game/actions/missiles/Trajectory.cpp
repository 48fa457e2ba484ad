/*
 * Builds a path from one angle, or tries 36 angles and keeps the path whose small turn comes
 * closest to the one wanted. The pieces join without a kink, because the circles touch on a shared
 * radius and the line is a tangent.
 */
#include "match3/game/actions/missiles/Trajectory.h"

#include <cmath>

namespace rivetta::NXMatch3 {

namespace {

// The target is treated as a circle this small.
constexpr float targetRadius = 0.001f;

Vec3 Direction(float degrees) {
  return {std::cos(degrees * degreesToRadians), std::sin(degrees * degreesToRadians), 0};
}

Vec3 TouchingPoint(const Circle& circle, float tangentRadians) {
  return circle.position + Vec3{-std::sin(tangentRadians), std::cos(tangentRadians), 0} * circle.radius;
}

float CounterClockwiseAngle(Vec3 from, Vec3 to) {
  const float angle = SignedAngle(from, to, axis::forward);
  // Shifts a signed angle into a full turn, so -90 becomes 270.
  return angle < 0 ? angle + 360 : angle;
}

}  // namespace

Tangents FindOuterTangents(const Circle& c1, const Circle& c2) {
  Tangents tangents;
  const bool isFirstSmaller = c1.radius <= c2.radius;
  const Circle& small = tangents.c1 = isFirstSmaller ? c1 : c2;
  const Circle& big = tangents.c2 = isFirstSmaller ? c2 : c1;

  const Vec2 between = big.position - small.position;
  tangents.gamaRad = std::atan2(between.y, between.x);
  // Radii 1 and 2 at a distance of 2 give asin(0.5), 30 degrees. One circle inside the other would
  // put the argument above 1; TrajectoryFromAngle rules that out beforehand.
  tangents.betaRad = std::asin((big.radius - small.radius) / glm::length(between));
  tangents.tan1AngleRad = tangents.alphaRad = tangents.gamaRad + tangents.betaRad;
  tangents.tan2AngleRad = tangents.gamaRad - tangents.betaRad + pi;

  tangents.c1Tan1 = TouchingPoint(c1, tangents.tan1AngleRad);
  tangents.c2Tan1 = TouchingPoint(c2, tangents.tan1AngleRad);
  tangents.c1Tan2 = TouchingPoint(c1, tangents.tan2AngleRad);
  tangents.c2Tan2 = TouchingPoint(c2, tangents.tan2AngleRad);
  return tangents;
}

std::optional<Trajectory> FlightPlan::TrajectoryFromAngle(float bigAngle) const {
  Trajectory path;
  path.bigAngle = bigAngle;
  path.bigRadius = bigRadius;
  path.bigDirection = Direction(bigAngle);
  path.bigCenter = start + path.bigDirection * bigRadius;

  // Seen from the big centre, the start lies at bigAngle + 180. With bigAngle 0 and bigTurn 0.25
  // the small circle is joined at 270, a turn of 90.
  path.smallAngle = bigAngle + 180 + 360 * Clamp01(bigTurn);
  path.smallRadius = bigRadius * radiusRatio;
  path.smallDirection = Direction(path.smallAngle);
  path.smallCenter = path.bigCenter + path.smallDirection * (bigRadius - path.smallRadius);
  if (path.smallRadius <= 0 || glm::distance(path.smallCenter, end) < path.smallRadius + targetRadius)
    return std::nullopt;

  // Tan1 is the side on which counter-clockwise flight leaves towards the target. That holds while
  // the target's circle is the smaller one, since the tangents are measured from the smaller to
  // the bigger.
  path.lineStart = FindOuterTangents({path.smallCenter, path.smallRadius}, {end, targetRadius}).c1Tan1;
  path.lineEnd = end;
  path.bigExitAngle = CounterClockwiseAngle(-path.bigDirection, path.smallDirection);
  path.smallExitAngle = CounterClockwiseAngle(path.smallDirection, path.lineStart - path.smallCenter);
  path.exitDistance = glm::distance(path.lineStart, end);
  return path;
}

std::optional<Trajectory> FlightPlan::BestTrajectory(float wantedSmallExitAngle) const {
  const auto miss = [&](const Trajectory& path) {
    // A plain difference that does not wrap: 10 against a wanted 350 counts as 340.
    return std::abs(path.smallExitAngle - wantedSmallExitAngle);
  };
  std::optional<Trajectory> best;
  for (int bigAngle = 0; bigAngle < 360; bigAngle += 10) {
    const std::optional<Trajectory> path = TrajectoryFromAngle(static_cast<float>(bigAngle));
    if (path && (!best || miss(*path) < miss(*best))) best = path;
  }
  return best;
}

}  // namespace rivetta::NXMatch3
