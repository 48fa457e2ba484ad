/*
 * Answers look-ups by filtering carsList afresh on each call, so the results follow the list. The
 * order of the playable cars carries meaning: it decides which car opens next and what the
 * selected room index refers to. Pointers handed out lead into carsList, so they hold only while
 * that vector is not resized.
 */
#include "car/catalogue/CarsDB.h"

#include <algorithm>

#include "services/bundles/AssetBundleDescription.h"

namespace rivetta {

const std::string& CarsDB::Car::assetBundleURL() const {
  switch (AssetBundleDescription::NormalizedPlatform()) {
    case BundlePlatform::osx: return assetBundleURLOSX;
    case BundlePlatform::ios: return assetBundleURLIOS;
    default: return assetBundleURLAndroid;
  }
}

std::shared_ptr<RoomsBackend::RoomAccessor> CarsDB::Car::roomAccessor() const {
  return RoomsBackend::instance().GetRoom(name);
}

bool CarsDB::Car::isPassed() const { return roomAccessor()->isPassed(); }

bool CarsDB::Car::isOpen() const {
  const int index = cars->IndexOf(this);
  // Index 0 has no car before it, and -1 means a car outside the playable list; both count as
  // open.
  return index <= 0 || cars->cars()[index - 1]->isPassed();
}

// Not inline, so that only this file has to know how the catalogue is read.
CarsDB* CarsDB::instance() { return AssetSingleton::instance(); }

void CarsDB::UpdateData() {
  for (Car& car : carsList) car.Init(*this);
}

std::vector<CarsDB::Car*> CarsDB::cars() {
  cars_.clear();
  for (Car& car : carsList) {
    // Done for the cars left out as well, since isOpen reads through this pointer.
    car.Init(*this);
    if (!car.isOnlyForEditor) cars_.push_back(&car);
  }
  return cars_;
}

CarsDB::Car* CarsDB::Active() {
  const std::vector<Car*> playable = cars();
  const int last = static_cast<int>(playable.size()) - 1;
  // With three cars, a selected index of 7 gives the last one, at 2. The empty list is caught
  // first, as it would leave no valid range.
  return last < 0 ? nullptr : playable[Clamp(RoomsBackend::instance().selectedRoomIndex(), 0, last)];
}

int CarsDB::IndexOf(const Car* car) {
  const std::vector<Car*> playable = cars();
  const auto found = std::ranges::find(playable, car);
  return found == playable.end() ? -1 : static_cast<int>(found - playable.begin());
}

CarsDB::Car* CarsDB::NextCar(const Car* car) {
  const std::vector<Car*> playable = cars();
  const int next = IndexOf(car) + 1;
  return next < std::ssize(playable) ? playable[next] : nullptr;
}

CarsDB::Car* CarsDB::GetCar(std::string_view name) {
  const std::vector<Car*> playable = cars();
  const auto found = std::ranges::find(playable, name, &Car::name);
  return found == playable.end() ? nullptr : *found;
}

int CarsDB::Total(int Car::*price) const {
  int total = 0;
  for (const Car& car : carsList) total += car.*price;
  return total;
}

const CarSettings* CarsDB::GetCarSettings(std::string_view carName) const {
  const auto found = std::ranges::find(carSettings, carName, &CarSettings::carName);
  // Points into carSettings, so it holds only until that vector changes.
  return found == carSettings.end() ? nullptr : &*found;
}

CarCamera::SettingsPtr CarsDB::GetCarCamera(std::string_view carName, std::string_view cameraName) const {
  const CarSettings* car = GetCarSettings(carName);
  return car ? car->GetSettings(cameraName) : nullptr;
}

}  // namespace rivetta
