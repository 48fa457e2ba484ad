#include "car/catalogue/CarsDB.h"

#include <algorithm>

namespace rivetta {

const CarSettings* CarsDB::GetCarSettings(std::string_view carName) const {
  const auto found = std::ranges::find(carSettings, carName, &CarSettings::carName);
  return found == carSettings.end() ? nullptr : &*found;
}

CarCamera::SettingsPtr CarsDB::GetCarCamera(std::string_view carName, std::string_view cameraName) const {
  const CarSettings* car = GetCarSettings(carName);
  return car ? car->GetSettings(cameraName) : nullptr;
}

}  // namespace rivetta
