// A designer's sketch of a missile's path between two circles.
#pragma once

#include "engine/scene/Component.h"
#include "match3/game/actions/missiles/Trajectory.h"

namespace rivetta {

// Holds the values of the sketch and hands the geometry to the match code, so that both use one
// calculation.
class RocketDemo : public Component {
 public:
  using Circle = NXMatch3::Circle;
  using Tangents = NXMatch3::Tangents;

  enum class DrawMode { DrawModeCircles, DrawModePath };

  struct TangentDistanceFactors {
    float tangentMultDistance = 0.5f;
    float radiusTangentMultDistance = 0.5f;
  };

  Circle c1;
  Circle c2;
  float angleOffset = 0;
  TangentDistanceFactors tangentFactors;
  bool controlPoint2LookingToStart = false;
  DrawMode drawMode = DrawMode::DrawModeCircles;

  // Being static, it works on the circles passed to it and not on `c1` and `c2`. The alias makes
  // its result the match code's own type.
  static Tangents FindOuterTangents(const Circle& first, const Circle& second) {
    return NXMatch3::FindOuterTangents(first, second);
  }
};

}  // namespace rivetta
