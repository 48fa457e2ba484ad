// The named views of a car's scene, which the bake measures from the markers below this object.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "car/camera/CarCamera.h"

namespace rivetta {

class CameraSetups : public Component {
 public:
  std::vector<CarCamera::SettingsPtr> cameraSettings;
  std::string roomName;  // the car whose views in the catalogue fill any gap
  RIVETTA_FIELDS(cameraSettings, roomName)

  // Null for an unknown name.
  CarCamera::SettingsPtr GetCarCamera(std::string_view name) const;

  void LoadFromTransforms();
  void HideAllCameras();
};

// Null when none has that name.
CarCamera::SettingsPtr FindView(const std::vector<CarCamera::SettingsPtr>& views, std::string_view name);

}  // namespace rivetta
