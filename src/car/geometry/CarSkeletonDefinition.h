// Where a car's wheels go, for the objects below it to snap to.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/data/Fields.h"
#include "engine/scene/Component.h"

namespace rivetta {

// Pairs wheel positions with the objects that mark them and looks a position up in that list.
// CopyPositionFromSkeleton finds this component on or above its own object and snaps to the
// transform of the point it gets back.
class CarSkeletonDefinition : public Component {
 public:
  enum class Position {
    Wheel_Front_Left,
    Wheel_Front_Right,
    Wheel_Rear_Left,
    Wheel_Rear_Right,
    Wheel_Rear1_Left,
    Wheel_Rear1_Right
  };

  struct SkeletonPoint {
    Position position = Position::Wheel_Front_Left;
    Handle<GameObject> transform;
    RIVETTA_FIELDS(position, transform)
  };

  std::vector<SkeletonPoint> skeletonPoints;
  RIVETTA_FIELDS(skeletonPoints)

  const SkeletonPoint* GetPoint(Position position) const {
    // When two points share a position the first wins. The pointer given leads into the vector, so
    // it holds only until skeletonPoints changes.
    const auto found = std::ranges::find(skeletonPoints, position, &SkeletonPoint::position);
    return found == skeletonPoints.end() ? nullptr : &*found;
  }
};
RIVETTA_ENUM_NAMES(CarSkeletonDefinition::Position, Wheel_Front_Left, Wheel_Front_Right, Wheel_Rear_Left,
                   Wheel_Rear_Right, Wheel_Rear1_Left, Wheel_Rear1_Right)

}  // namespace rivetta
