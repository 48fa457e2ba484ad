/*
 * Exercises the shared BundleLoader and logs the outcome. Start loads the main configuration by
 * way of the local manifest. LoadRepeatedly sets its own addresses, waits for the manifest and
 * then asks for bundles in rounds.
 */
#include "services/bundles/BundleLoaderTest.h"

#include "app/math/NXFormat.h"
#include "engine/core/Log.h"
#include "services/bundles/BundleLoader.h"
#include "services/bundles/MainConfig.h"

namespace rivetta {
namespace {

void LogContents(AssetBundle& bundle) {
  const std::vector<std::string>& names = bundle.GetAllAssetNames();
  log::Info("Bundle {}: {}", bundle.name(), NXFormat::Implode(names, ","));
  // More than a check: on success LoadFrom adds an object to the persistent scene. Testing names
  // first keeps front() from being called on an empty list.
  log::Info("Main Config {}",
            !names.empty() && MainConfig::LoadFrom(bundle, names.front()) ? "True" : "False");
}

}  // namespace

Routine BundleLoaderTest::LoadMainConfig() {
  MainConfig::Loader loader;
  Routine load = loader.Load(MainConfigLoadType::Local);
  co_await load;
  log::Info("Main Config Loaded");
}

Routine BundleLoaderTest::LoadRepeatedly() {
  BundleLoader& loader = *BundleLoader::instance();
  const std::string staged = BundleLoader::SimulatedUri();
  const std::string shipped = BundleLoader::StreamingAssetsFolder();
  loader.InitUris({staged, shipped}, {shipped, staged});

  const auto manifest = loader.LoadManifest();
  while (manifest->IsDownloading()) co_await nextFrame;
  log::Info("DONE {}", manifest->IsSuccess() ? "True" : "False");

  for (int round = 0; round < 4; ++round) {
    // The returned pointer is dropped, but the loader keeps the request until it has run. It fails
    // without a download, and the next request gets its turn.
    loader.LoadBundle("Wrong Bundle");
    const auto request = loader.LoadBundle(std::string(MainConfig::bundleName));
    while (request->IsDownloading()) co_await nextFrame;
    if (request->assetBundle) LogContents(*request->assetBundle);
  }
  log::Info("Paths []");
}

}  // namespace rivetta
