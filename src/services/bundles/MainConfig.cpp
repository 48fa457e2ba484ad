/*
 * Takes the main configuration from manifest to component. Load sets the addresses, waits for the
 * manifest, stops if the application is too old, and then waits for the bundle and builds the
 * component from its template. Progress follows the manifest request first and then starts over
 * with the bundle.
 */
#include "services/bundles/MainConfig.h"

#include <algorithm>

#include "engine/data/Records.h"
#include "engine/platform/Platform.h"
#include "engine/scene/World.h"
#include "services/bundles/BundleLoader.h"

namespace rivetta {
namespace {

// Holds the request by value to keep it alive across frames. The last line picks up the final
// progress, which the loop misses because it ends once the request is done.
Routine FollowProgress(std::shared_ptr<BundleLoader::Request> request, float& progress) {
  while (request->IsDownloading()) {
    progress = request->progress;
    co_await nextFrame;
  }
  progress = request->progress;
}

}  // namespace

std::string MainConfig::Loader::RemoteUri() {
  const std::string bucket = Platform::current().settings().Section<BundleSettings>("bundles").bucketUrl;
  return bucket.empty() ? "" : BundleLoader::JoinUri(bucket, "vorlund_ab/");
}

std::string MainConfig::Loader::LocalUri() { return BundleLoader::LocalUri(); }

Routine MainConfig::Loader::Load(MainConfigLoadType loadType) {
  IsNewVersionNeeded = IsDone = IsError = false;
  Progress = 0;
  BundleLoader& loader = *BundleLoader::instance();
  if (loadType == MainConfigLoadType::Local) loader.InitUris({LocalUri()}, {LocalUri(), RemoteUri()});
  // Bundles are looked for locally even here: file names carry the version's hash, so a shipped
  // copy is found only under the version that the manifest asks for.
  if (loadType == MainConfigLoadType::Remote) loader.InitUris({RemoteUri()}, {LocalUri(), RemoteUri()});

  const auto manifest = loader.LoadManifest();
  Routine waitForManifest = FollowProgress(manifest, Progress);
  co_await waitForManifest;
  if (manifest->IsError) co_return DoneError();
  IsNewVersionNeeded = loader.IsNewVersionNeeded();
  // Sets IsError too, so a caller has to look at IsNewVersionNeeded to tell this case from a
  // failed download.
  if (IsNewVersionNeeded) co_return DoneError();

  const auto bundle = loader.LoadBundle(std::string(bundleName));
  Routine waitForBundle = FollowProgress(bundle, Progress);
  co_await waitForBundle;
  config = bundle->assetBundle ? LoadFrom(*bundle->assetBundle, std::string(bundleName) + ".json") : nullptr;
  IsError = !config;
  IsDone = true;
}

MainConfig* MainConfig::LoadFrom(AssetBundle& bundle, std::string_view assetName) {
  // A missing file or broken text ends as a null Json, which has no components, so the method
  // returns before any object is made.
  const Json objectTemplate = Json::TryParse(bundle.Read(assetName).value_or("")).value_or(Json());
  const Json::Array* components = objectTemplate["components"].array();
  if (!components || std::ranges::count(*components, Json("MainConfig")) == 0) return nullptr;

  GameObject& object = World::current().persistentScene().AddRoot(bundle.name());
  object.SetActive(false);
  bundle.Adopt(object);
  return &object.AddComponent<MainConfig>();
}

}  // namespace rivetta
