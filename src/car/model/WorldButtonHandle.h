// Marks where a task's button floats over the car. Its +z points out of the car.
#pragma once

#include "engine/data/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace rivetta {

class WorldButtonHandle : public Component {
 public:
  SpritePtr sprite;
  float additionalAngleTolerance = 0;
  bool alwaysShow = false;
  bool scaleWithDistance = false;
  float scale = 3;
  float minDistanceToStartScaling = 2;
  RIVETTA_FIELDS(sprite, additionalAngleTolerance, alwaysShow, scaleWithDistance, scale,
                 minDistanceToStartScaling)
};

}  // namespace rivetta
