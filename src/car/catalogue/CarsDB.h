// The catalogue of cars, and the tuning that all of them share.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/singletons/AssetSingleton.h"
#include "car/camera/CameraSetups.h"
#include "car/explode/ExplodeSlider.h"
#include "car/model/CarModelSubpart.h"

namespace rivetta {

// Views of one car, for the names that its own scene does not have.
struct CarSettings {
  std::string carName;
  std::vector<CarCamera::SettingsPtr> carCameraSettings;
  RIVETTA_FIELDS(carName, carCameraSettings)

  CarCamera::SettingsPtr GetSettings(std::string_view name) const {
    return FindView(carCameraSettings, name);
  }
};

class CarsDB : public AssetSingleton<CarsDB> {
 public:
  CarCamera::BlendSettings blendSettings;
  ExplodeSlider::ExplosionSettings explosionSettings;
  std::vector<CarSettings> carSettings;
  CarModelSubpart::Settings subpartInSettings;
  CarModelSubpart::BlinkSettings subpartBlinkSettings;
  RIVETTA_FIELDS(blendSettings, explosionSettings, carSettings, subpartInSettings, subpartBlinkSettings)

  // Both null for an unknown name.
  const CarSettings* GetCarSettings(std::string_view carName) const;
  CarCamera::SettingsPtr GetCarCamera(std::string_view carName, std::string_view cameraName) const;
};

}  // namespace rivetta
