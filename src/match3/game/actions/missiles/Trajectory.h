// The path of a seeking missile: counter-clockwise along a big circle, on along a small one that
// touches it from inside, and off that in a straight line to the target. Angles are in degrees
// unless their names say otherwise.
#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace rivetta::NXMatch3 {

struct Circle {
  Vec3 position{0};
  float radius = 0;
};

// The two outer common tangents of two circles.
struct Tangents {
  float gamaRad = 0;
  float betaRad = 0;
  float alphaRad = 0;
  float tan1AngleRad = 0;
  float tan2AngleRad = 0;
  // The smaller and the bigger circle.
  Circle c1{};
  Circle c2{};
  // The touching points, on the circles in the order they were passed.
  Vec3 c1Tan1{0};
  Vec3 c2Tan1{0};
  Vec3 c1Tan2{0};
  Vec3 c2Tan2{0};
};

Tangents FindOuterTangents(const Circle& c1, const Circle& c2);

struct Trajectory {
  Vec3 bigCenter{0};
  float bigRadius = 0;
  float bigAngle = 0;
  Vec3 bigDirection{0};
  float bigExitAngle = 0;
  Vec3 smallCenter{0};
  float smallRadius = 0;
  float smallAngle = 0;
  Vec3 smallDirection{0};
  float smallExitAngle = 0;
  Vec3 lineStart{0};
  Vec3 lineEnd{0};
  float exitDistance = 0;
};

// What all the candidate paths of one flight have in common.
struct FlightPlan {
  // The path whose big circle lies in the direction `bigAngle` from the start. There is none when
  // the target would lie inside the small circle.
  std::optional<Trajectory> TrajectoryFromAngle(float bigAngle) const;
  // Of the paths at every ten degrees, the first that comes nearest to the wanted small turn.
  std::optional<Trajectory> BestTrajectory(float wantedSmallExitAngle) const;

  Vec3 start{0};
  Vec3 end{0};
  float bigRadius = 0;
  float radiusRatio = 0;
  // The part of a full turn that is flown on the big circle.
  float bigTurn = 0;
};

}  // namespace rivetta::NXMatch3
