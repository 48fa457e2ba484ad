// Snaps its object onto a point of the skeleton above it.
#pragma once

#include "car/geometry/CarSkeletonDefinition.h"
#include "engine/core/Math.h"

namespace rivetta {

class CopyPositionFromSkeleton : public Component {
 public:
  CarSkeletonDefinition::Position position = CarSkeletonDefinition::Position::Wheel_Front_Left;
  bool copyRotation = false;
  Vec3 localOffset{};  // in the point's frame
  RIVETTA_FIELDS(position, copyRotation, localOffset)

  // Guesses the position from a name such as "WheelRearRight" or "wheel_fl".
  void Reset();
  // Whatever is missing is logged.
  void CopyPosition();
};

}  // namespace rivetta
