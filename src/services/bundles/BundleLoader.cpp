/*
 * Queues requests and drives them one after another. Enqueue starts a request at once when nothing
 * is running; Run awaits the request's own action and then starts the next, while Update steps
 * downloadAction. A manifest request fills the shared manifest, from which bundle requests take
 * their load order, so it has to come first. Loaded bundles stay in activeBundles, by name, until
 * they are unloaded. InitUris must be called before the loads that are to use its addresses.
 */
#include "services/bundles/BundleLoader.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "app/config/NXApplication.h"
#include "engine/core/Log.h"
#include "engine/platform/AssetPath.h"
#include "engine/platform/Platform.h"
#include "services/bundles/DownloadRequests.h"
#include "services/bundles/files/BundleCache.h"

namespace rivetta {

Routine BundleLoader::ManifestRequest::CreateAction(BundleLoader& loader) {
  // Copied because the routine suspends between steps, and an InitUris call in the meantime would
  // replace the vector being iterated.
  const std::vector<std::string> bases = loader.manifestBaseUris;
  for (const std::string& base : bases) {
    DownloadJsonObjectRequest<BundleManifest> fetch(JoinUri(base, manifestName));
    for (Routine download = fetch.Download(); download.Step();) {
      progress = fetch.progress;
      co_await nextFrame;
    }
    // Tests the data and not isError, since an empty or null answer is no error yet brings no
    // manifest. A stored copy for the first address counts too, so it wins over a live second
    // address. When no address delivers, loader.manifest keeps its earlier value.
    if (!fetch.data) continue;
    loader.manifest = std::move(fetch.data);
    progress = 1;
    IsDone = true;
    co_return;
  }
  Fail();
}

// Not a coroutine itself: the checks run as soon as it is called. The description is looked up
// first because that also covers an absent manifest, which the next branch dereferences.
Routine BundleLoader::AssetBundleRequest::CreateAction(BundleLoader& loader) {
  if (!GetBundleDescription(loader.manifest, bundleName)) {
    log::Info("No Bundle {}", bundleName);
  } else if (loader.manifest->GetLoadOrder(bundleName).isSound) {
    return Load(loader);
  }
  IsManifestError = true;
  Fail();
  return {};
}

Routine BundleLoader::AssetBundleRequest::Load(BundleLoader& loader) {
  if (!loader.IsActiveBundleOK(bundleName)) {
    const auto order = loader.manifest->GetLoadOrder(bundleName).bundles;
    const std::vector<std::string> bases = loader.baseUris;
    // The whole order is unloaded, even bundles that are current, and then loaded anew with
    // dependencies before their dependents.
    for (const auto& description : order) loader.UnloadBundle(description.name);

    for (std::size_t step = 0; step < order.size(); ++step) {
      DownloadAssetBundleRequest file(bases, order[step].BundleId());
      for (Routine download = file.Download(); download.Step();) {
        // With three files, the second one half done gives (0.5 + 1) / 3 = 0.5.
        progress = (file.progress + static_cast<float>(step)) / static_cast<float>(order.size());
        co_await nextFrame;
      }
      if (file.isError) {
        // One failed file also drops those already activated, so that no partly loaded order stays
        // behind.
        for (const auto& description : order) loader.UnloadBundle(description.name);
        co_return Fail();
      }
      loader.Activate(*file.assetBundle, order[step]);
    }
  }
  assetBundle = loader.GetBundleContainer(bundleName)->bundle;
  progress = 1;
  IsDone = true;
}

void BundleLoader::InitUris(std::vector<std::string> manifestUris, std::vector<std::string> assetUris) {
  manifestBaseUris = std::move(manifestUris);
  baseUris = std::move(assetUris);
}

std::shared_ptr<BundleLoader::ManifestRequest> BundleLoader::LoadManifest() {
  auto request = std::make_shared<ManifestRequest>();
  Enqueue(request);
  return request;
}

std::shared_ptr<BundleLoader::AssetBundleRequest> BundleLoader::LoadBundle(std::string bundleName) {
  auto request = std::make_shared<AssetBundleRequest>(std::move(bundleName));
  Enqueue(request);
  return request;
}

void BundleLoader::Enqueue(std::shared_ptr<Request> request) {
  requests.push_back(std::move(request));
  StartNextRequest(false);
}

// Run passes force at its end, when downloadAction still holds that very routine and the guard
// would otherwise leave the queue standing.
void BundleLoader::StartNextRequest(bool force) {
  if (requests.empty() || (downloadAction && !force)) return;
  downloadAction = Run(std::move(requests.front()));
  requests.pop_front();
  downloadAction.StepOrClear();
}

Routine BundleLoader::Run(std::shared_ptr<Request> request) {
  if (request->IsDone) {
    log::Error("Request Already done, skipping, create new request");
  } else {
    Routine action = request->CreateAction(*this);
    co_await action;
  }
  StartNextRequest(true);
}

void BundleLoader::Activate(AssetBundle& bundle, const BundleManifest::BundleDescrption& description) {
  const Hash128 version = description.Hash128();
  activeBundles[bundle.name()] = {bundle, version, description.dependencies};
  BundleCache::ClearOtherCachedVersions(bundle.name(), version);
}

// The entry leaves the map before the recursion, so a bundle reached twice, or through a cycle, is
// found missing and the walk ends.
void BundleLoader::UnloadBundle(const std::string& bundleName) {
  const auto entry = activeBundles.extract(bundleName);
  if (!entry) return;
  if (entry.mapped().bundle) entry.mapped().bundle->Unload();
  for (const std::string& dependency : entry.mapped().dependencies) UnloadBundle(dependency);
}

void BundleLoader::Dispose() {
  while (!activeBundles.empty()) UnloadBundle(std::string(activeBundles.begin()->first));
}

int BundleLoader::TotalBytesToDownload(const std::string& bundleName) const {
  if (!manifest || IsActiveBundleOK(bundleName)) return 0;
  const BundleManifest::LoadOrder order = manifest->GetLoadOrder(bundleName);
  // Summed in 64 bits and clamped at the end: two files of 1,500,000,000 bytes make 3,000,000,000,
  // which is returned as 2,147,483,647.
  int64_t total = 0;
  for (const auto& description : order.bundles) {
    if (!DownloadAssetBundleRequest(baseUris, description.BundleId()).IsCached())
      total += description.byteLength();
  }
  return static_cast<int>(std::clamp<int64_t>(total, 0, std::numeric_limits<int>::max()));
}

bool BundleLoader::IsActiveBundleOK(const std::string& bundleName) const {
  if (!manifest) return false;
  const BundleManifest::LoadOrder order = manifest->GetLoadOrder(bundleName);
  // isSound is needed as well, because an unknown name has an empty order, for which all_of is
  // true.
  return order.isSound && std::ranges::all_of(order.bundles, [this](const auto& description) {
           const AssetBundleContainer* active = GetBundleContainer(description.name);
           return active && active->bundle && active->hash == description.Hash128();
         });
}

const BundleLoader::AssetBundleContainer* BundleLoader::GetBundleContainer(
    std::string_view bundleName) const {
  const auto found = activeBundles.find(bundleName);
  return found == activeBundles.end() ? nullptr : &found->second;
}

const BundleManifest::BundleDescrption* BundleLoader::GetBundleDescription(
    const std::optional<BundleManifest>& manifest, std::string_view bundleName) {
  return manifest ? manifest->GetBundleDescription(bundleName) : nullptr;
}

bool BundleLoader::IsNewVersionNeeded() const {
  const NXApplication* application = NXApplication::instance();
  return manifest && application && application->currentVersion < manifest->minAppVersion;
}

std::string BundleLoader::LocalUri() {
  return Platform::current().isDeveloperMode() ? SimulatedUri() : StreamingAssetsFolder();
}

std::string BundleLoader::SimulatedUri() {
  return JoinUri("file://" + AssetPath().string(), "../AssetBundles/Staging/");
}

std::string BundleLoader::StreamingAssetsFolder() {
  return JoinUri("file://" + AssetPath().string(), "EmbeddedAssetBundles/");
}

// Adds a slash only where path lacks one: "a" and "a/" with "b" both give "a/b", and an empty path
// gives "/b".
std::string BundleLoader::JoinUri(std::string_view path, std::string_view name) {
  return fmt::format("{}{}{}", path, path.ends_with('/') ? "" : "/", name);
}

}  // namespace rivetta
