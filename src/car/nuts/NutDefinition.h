// On a nut point: where the camera and the idle drill go while that nut is worked on.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/data/Fields.h"
#include "engine/scene/Component.h"

namespace rivetta {

class NutDefinition : public Component {
 public:
  struct Definition {
    std::string cameraPosition;
    // Aims the view at the nut, by the three fields that follow.
    bool useCustomCameraSettings = false;
    float cameraDistance = 2;
    Vec2 angleOffset{};
    float fov = 20;
    float toolDistanceFromCamera = 0.75f;
    RIVETTA_FIELDS(cameraPosition, useCustomCameraSettings, cameraDistance, angleOffset, fov,
                   toolDistanceFromCamera)
  };

  Definition definition;
  RIVETTA_FIELDS(definition)
};

}  // namespace rivetta
