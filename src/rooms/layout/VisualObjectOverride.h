// Moves, scales and turns the buy marker of one room object.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/data/Fields.h"

namespace rivetta {

struct VisualObjectOverride {
  bool isSettingSaved = false;  // it has been copied into the room, so the room's own value counts
  std::string visualObjectName;
  Vec3 iconHandlePositionOffset{0};
  Vec3 iconHandlePositionScale{1};
  Vec3 iconHandleRotation{0};
  RIVETTA_FIELDS(isSettingSaved, visualObjectName, iconHandlePositionOffset, iconHandlePositionScale,
                 iconHandleRotation)
};

}  // namespace rivetta
