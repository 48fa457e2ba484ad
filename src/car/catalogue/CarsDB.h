// The catalogue of cars, with the tuning that they all share. It loads one car at a time, from the shipped
// scenes or from a bundle. Progress is not kept here but in the decoration record, under each car's name.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/singletons/AssetSingleton.h"
#include "car/camera/CameraSetups.h"
#include "car/explode/ExplodeSlider.h"
#include "car/model/CarModelSubpart.h"
#include "engine/render/Sprite.h"
#include "meta/gifts/Gift.h"
#include "rooms/state/RoomsBackend.h"

namespace rivetta {

class AssetBundle;
class CarLocation;
class CarScene;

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
  struct Car {
    std::string name;
    // A folder of assets/cars, or what the scene of its bundle is called. When empty, the scene is downloaded
    // from `assetBundleURL`.
    std::string sceneName;
    std::string locationSceneName;
    std::string editorAssetPathLocationScene;
    bool getDirectlyFromFileInEditor = false;
    std::string editorAssetPath;
    std::string displayName;
    std::string description;
    std::string assetBundleURLOSX, assetBundleURLAndroid, assetBundleURLIOS;
    bool isOnlyForEditor = false;
    SpritePtr cardSprite;
    GiftsDefinition giftDefinition;
    int totalPrice = 0;
    int totalPriceRuby = 0;
    bool loadFromAssetBundle = false;
    std::string assetBundleName;
    RIVETTA_FIELDS(name, sceneName, locationSceneName, editorAssetPathLocationScene,
                   getDirectlyFromFileInEditor, editorAssetPath, displayName, description, assetBundleURLOSX,
                   assetBundleURLAndroid, assetBundleURLIOS, isOnlyForEditor, cardSprite, giftDefinition,
                   totalPrice, totalPriceRuby, loadFromAssetBundle, assetBundleName)

    CarsDB* cars = nullptr;

    // What its last load left. The handles read null once the next load of any car has begun.
    Handle<CarScene> sceneBehaviour;
    Handle<GameObject> rootTransform;
    Handle<CarLocation> carLocation;
    bool isSceneLoaded = false;
    std::string loadedSceneName;
    bool isLocationSceneLoaded = false;
    std::string loadedLocationSceneName;
    Handle<AssetBundle> loadedAssetBundle;
    std::string loadedAssetBundleName;

    void Init(CarsDB& owner) { cars = &owner; }

    bool hasLocationScene() const { return !locationSceneName.empty(); }
    const std::string& assetBundleURL() const;
    // Its progress. The first look creates it.
    std::shared_ptr<RoomsBackend::RoomAccessor> roomAccessor() const;
    bool isPassed() const;
    // Once the car before it is passed.
    bool isOpen() const;
    bool isLocked() const { return !isOpen(); }
  };

  // One load, and how it is getting on.
  struct LoadCarRequest {
    explicit LoadCarRequest(Car& car) : car(car) {}

    Car& car;
    float progress = 0;
    bool isDone = false;
    bool isError = false;
    bool isLoadedFromAssetBundle = false;
    bool isNewVersionOfGameRequired = false;

    bool needsLoadingAssetBundle() const { return car.loadFromAssetBundle; }
    int TotalBytesToDownload() const;
    void FinishInError();
  };

  std::vector<Car> carsList;  // in the order of play
  CarCamera::BlendSettings blendSettings;
  ExplodeSlider::ExplosionSettings explosionSettings;
  std::vector<CarSettings> carSettings;
  CarModelSubpart::Settings subpartInSettings;
  CarModelSubpart::BlinkSettings subpartBlinkSettings;
  RIVETTA_FIELDS(carsList, blendSettings, explosionSettings, carSettings, subpartInSettings,
                 subpartBlinkSettings)

  // Null when the asset is missing or bad.
  static CarsDB* instance();
  void UpdateData() override;

  // The playable cars, with every car of the list made to know its catalogue. Everything below but the two
  // totals knows only these.
  std::vector<Car*> cars();
  // The selected one, or the nearest to it. Null when there is no car at all.
  Car* Active();
  // -1 for any other car.
  int IndexOf(const Car* car);
  // Null after the last one, and the first one after any other car.
  Car* NextCar(const Car* car);
  Car* GetCar(std::string_view name);

  // Both null for an unknown name.
  const CarSettings* GetCarSettings(std::string_view carName) const;
  CarCamera::SettingsPtr GetCarCamera(std::string_view carName, std::string_view cameraName) const;

  int totalPriceForAllCars() const { return Total(&Car::totalPrice); }
  int totalRubyPriceForAllCars() const { return Total(&Car::totalPriceRuby); }

  // Tells the bundle loader where the cars are. Without a bucket in the settings, the bundles that ship with
  // the game stand in for the remote ones.
  static void InitBundleUris();
  // Closes whatever car is open and loads the request's, whose scene it leaves inactive. The caller steps it.
  Routine Load(std::shared_ptr<LoadCarRequest> request);

 private:
  int Total(int Car::*price) const;

  std::vector<Car*> cars_;  // rebuilt on every read of `cars`
};

}  // namespace rivetta
