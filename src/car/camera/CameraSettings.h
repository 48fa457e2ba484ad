// A designer's marker for one view: a camera and the point that it orbits. The view takes the object's name.
#pragma once

#include "car/camera/CarCamera.h"

namespace rivetta {

class CameraSettings : public Component {
 public:
  Handle<Camera> camera;
  Handle<GameObject> lookAtTransform;
  bool changeAnglesAtStart = true;
  bool useHorizontalAngleRange = false;
  NXMatch3::FloatRange horizontalAngleRange;
  RIVETTA_FIELDS(camera, lookAtTransform, changeAnglesAtStart, useHorizontalAngleRange, horizontalAngleRange)

  // Null without the camera or the point.
  CarCamera::SettingsPtr LoadSettings() const;

 private:
  void Update() override;
};

}  // namespace rivetta
