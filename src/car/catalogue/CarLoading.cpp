// Closing the open car, and opening another from the shipped scenes or from a bundle.
#include <filesystem>
#include <functional>
#include <utility>

#include "car/catalogue/CarLocation.h"
#include "car/catalogue/CarScene.h"
#include "car/catalogue/CarsDB.h"
#include "car/format/SceneFile.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "services/bundles/BundleLoader.h"
#include "services/bundles/MainConfig.h"
#include "services/bundles/files/AssetBundle.h"
#include "services/bundles/files/BundleDownload.h"

namespace rivetta {

namespace {

// One run of `CarsDB::Load`. Each step that fails says so in the request.
class CarLoad {
 public:
  // Holds references into the request, which must therefore outlive this object; Load keeps it
  // alive through its own shared pointer.
  explicit CarLoad(CarsDB::LoadCarRequest& request) : request(request), car(request.car) {}

  // Leaves the bundle for OpenCarScene. The manifest comes first, since its version check can
  // refuse the load before the bundle is asked for.
  Routine FetchFromManifest() {
    request.isLoadedFromAssetBundle = true;
    CarsDB::InitBundleUris();
    BundleLoader& loader = *BundleLoader::instance();
    const auto manifest = loader.LoadManifest();
    while (manifest->IsDownloading()) co_await nextFrame;
    request.isNewVersionOfGameRequired = !manifest->IsError && loader.IsNewVersionNeeded();
    if (manifest->IsError || request.isNewVersionOfGameRequired) co_return request.FinishInError();

    const auto download = loader.LoadBundle(car.assetBundleName);
    // Noted before the wait, so that the next closing asks for this bundle to be unloaded even
    // when the download fails.
    car.loadedAssetBundleName = car.assetBundleName;
    while (download->IsDownloading()) {
      request.progress = download->progress;
      co_await nextFrame;
    }
    bundle = download->assetBundle;
    if (download->IsError) request.FinishInError();
  }

  Routine FetchFromAddress() {
    BundleDownload download(car.assetBundleURL());
    while (!download.Poll()) {
      request.progress = download.progress();
      co_await nextFrame;
    }
    // The car keeps the handle too, because DoCloseCar unloads this bundle through it and not by
    // name.
    bundle = car.loadedAssetBundle = download.bundle();
    if (!bundle) GiveUp();
  }

  // Reads the file in one frame and builds it in the next, which spreads the work. A bundle left
  // by an earlier step takes precedence over the shipped scenes.
  Routine OpenCarScene() {
    const auto file = bundle ? ReadBundledScene() : ReadShippedScene(car.sceneName);
    request.progress = carShare() / 2;
    co_await nextFrame;

    // Has to follow the read, which is what fills bundledSceneName.
    const std::string name = car.sceneName.empty() ? bundledSceneName : car.sceneName;
    carRoot = file ? Open(name, *file) : nullptr;
    if (!carRoot) {
      // Only a bundle from FetchFromAddress is held here; one from the manifest stays until the
      // next load closes the car.
      if (car.loadedAssetBundle) car.loadedAssetBundle->Unload();
      car.sceneBehaviour = {};
      co_return request.FinishInError();
    }
    carRoot->SetActive(false);
    car.isSceneLoaded = true;
    car.loadedSceneName = name;
    request.progress = carShare();
  }

  Routine OpenLocation() {
    co_await nextFrame;
    const auto file = ReadShippedScene(car.locationSceneName);
    // Halfway through the location's share: between 0.5 and 1, this gives 0.75.
    request.progress = Lerp(carShare(), 1, 0.5f);
    co_await nextFrame;

    location = file ? Open(car.locationSceneName, *file) : nullptr;
    // The car's scene stays open and flagged as loaded, so the next Load can close it.
    if (!location) co_return GiveUp();
    car.isLocationSceneLoaded = true;
    car.loadedLocationSceneName = car.locationSceneName;
    request.progress = 1;
  }

  // Runs only once every step has succeeded. isDone comes last, so whoever polls the request finds
  // the car's handles already set.
  void Bind() {
    car.rootTransform = carRoot;
    car.sceneBehaviour = carRoot->GetComponent<CarScene>();
    if (car.sceneBehaviour) {
      car.sceneBehaviour->Init();
      car.sceneBehaviour->ApplyLocationPosition(location);
    }
    if (location) car.carLocation = location->GetComponent<CarLocation>();
    request.isDone = true;
  }

 private:
  using SceneFilePtr = std::shared_ptr<const SceneFile>;

  float carShare() const { return car.hasLocationScene() ? 0.5f : 1; }
  void GiveUp() { request.isDone = request.isError = true; }

  // Turns bad data into a logged false; any other exception passes through.
  static bool TryWithData(const std::function<void()>& work) {
    try {
      work();
      return true;
    } catch (const DataError& error) {
      log::Error("{}", error.what());
      return false;
    }
  }

  static SceneFilePtr ReadShippedScene(const std::string& name) {
    SceneFilePtr file;
    TryWithData([&] { file = SceneFile::Load(name); });
    return file;
  }

  SceneFilePtr ReadBundledScene() {
    const std::vector<std::string> scenes = bundle->GetAllScenePaths();
    if (scenes.empty()) return nullptr;
    bundledSceneName = std::filesystem::path(scenes.front()).stem();
    SceneFilePtr file;
    TryWithData([&] {
      file = SceneFile::Parse(bundle->Read(scenes.front()).value_or(""),
                              bundle->Read(SceneFile::modelFileName).value_or(""),
                              bundle->name() + '/' + scenes.front());
    });
    return file;
  }

  // The scene's one root. Null, with nothing left open, when the file does not build.
  static GameObject* Open(const std::string& name, const SceneFile& file) {
    // Set only when the build completes, so a half-built scene is unloaded below rather than
    // returned.
    GameObject* root = nullptr;
    Scene& scene = World::current().LoadScene(name, LoadMode::Additive, [&](Scene& empty) {
      GameObject& object = empty.AddRoot(name);
      if (TryWithData([&] { file.BuildInto(object); })) root = &object;
      object.SetActive(root != nullptr);
    });
    if (!root) World::current().UnloadScene(scene);
    return root;
  }

  CarsDB::LoadCarRequest& request;
  CarsDB::Car& car;
  Handle<AssetBundle> bundle;
  std::string bundledSceneName;
  Handle<GameObject> carRoot, location;
};

// What it held is gone by the next frame.
Routine DoCloseScene(bool& isLoaded, std::string name) {
  // The flag is cleared as it is read, so one load's scene is closed at most once, and a car with
  // nothing open costs no frame.
  Scene* scene = std::exchange(isLoaded, false) ? World::current().FindScene(name) : nullptr;
  if (!scene) co_return;
  World::current().UnloadScene(*scene);
  co_await nextFrame;
}

// Takes the scenes down before the bundles that they may have come from. Load runs it for every
// playable car, so it also meets cars that were never opened.
Routine DoCloseCar(CarsDB::Car& car) {
  Routine closing = DoCloseScene(car.isSceneLoaded, car.loadedSceneName);
  co_await closing;
  if (car.isLocationSceneLoaded) car.carLocation = {};
  closing = DoCloseScene(car.isLocationSceneLoaded, car.loadedLocationSceneName);
  co_await closing;
  if (car.loadedAssetBundle) car.loadedAssetBundle->Unload();
  BundleLoader::instance()->UnloadBundle(car.loadedAssetBundleName);
}

}  // namespace

// Zero also for a car fetched only from its own address, as just the manifest's bundles are
// counted.
int CarsDB::LoadCarRequest::TotalBytesToDownload() const {
  return needsLoadingAssetBundle() ? BundleLoader::instance()->TotalBytesToDownload(car.assetBundleName) : 0;
}

void CarsDB::LoadCarRequest::FinishInError() {
  progress = 1;
  isDone = isError = true;
}

void CarsDB::InitBundleUris() {
  std::string remote = MainConfig::Loader::RemoteUri();
  if (remote.empty()) remote = BundleLoader::StreamingAssetsFolder();
  BundleLoader::instance()->InitUris({remote}, {BundleLoader::LocalUri(), remote});
}

Routine CarsDB::Load(std::shared_ptr<LoadCarRequest> request) {
  // The loop walks a copy of the list, so other calls to cars() may rebuild the original while a
  // closing waits.
  for (Car* open : cars()) {
    Routine closing = DoCloseCar(*open);
    co_await closing;
  }

  const Car& car = request->car;
  CarLoad load(*request);
  std::vector<Routine> steps;
  if (car.loadFromAssetBundle) steps.push_back(load.FetchFromManifest());
  if (car.sceneName.empty()) steps.push_back(load.FetchFromAddress());
  steps.push_back(load.OpenCarScene());
  if (car.hasLocationScene()) steps.push_back(load.OpenLocation());

  // The order matters: OpenCarScene reads the bundle that a fetch left. A step that fails has
  // already marked the request done, so Bind is skipped.
  for (Routine& step : steps) {
    co_await step;
    if (request->isError) co_return;
  }
  load.Bind();
}

}  // namespace rivetta
