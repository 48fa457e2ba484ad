// Fetches the manifest, and loads bundles by name with their dependencies. Requests run one at a time, in
// order; the caller watches the one that it is handed, which may be done already. Each file is looked for
// under a list of addresses, and the first that has it wins.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/singletons/BehaviourSingleton.h"
#include "services/bundles/BundleManifest.h"
#include "services/bundles/files/AssetBundle.h"

namespace rivetta {

class BundleLoader : public BehaviourSingletonInit<BundleLoader> {
 public:
  struct Request {
    virtual ~Request() = default;

    bool IsDone = false;
    bool IsError = false;
    float progress = 0;

    bool IsDownloading() const { return !IsDone; }
    bool IsSuccess() const { return IsDone && !IsError; }

    // The work to do; empty when there is none.
    virtual Routine CreateAction(BundleLoader&) { return {}; }

   protected:
    void Fail() { IsDone = IsError = true; }
  };

  struct ManifestRequest : Request {
    std::string manifestName{BundleManifest::fileName};

    Routine CreateAction(BundleLoader& loader) override;
  };

  struct AssetBundleRequest : Request {
    explicit AssetBundleRequest(std::string name) : bundleName(std::move(name)) {}

    std::string bundleName;
    bool IsManifestError = false;
    Handle<AssetBundle> assetBundle;

    Routine CreateAction(BundleLoader& loader) override;

   private:
    Routine Load(BundleLoader& loader);
  };

  struct AssetBundleContainer {
    Handle<AssetBundle> bundle;
    Hash128 hash;
    std::vector<std::string> dependencies;
  };

  void InitUris(std::vector<std::string> manifestUris, std::vector<std::string> assetUris);
  std::shared_ptr<ManifestRequest> LoadManifest();
  std::shared_ptr<AssetBundleRequest> LoadBundle(std::string bundleName);
  void Enqueue(std::shared_ptr<Request> request);

  // Also unloads its dependencies, even those that another bundle shares.
  void UnloadBundle(const std::string& bundleName);
  void Dispose();

  int TotalBytesToDownload(const std::string& bundleName) const;
  // Whether it and all that it depends on are loaded, in the manifest's versions.
  bool IsActiveBundleOK(const std::string& bundleName) const;
  // Null when it is not loaded. Good until the next load or unload.
  const AssetBundleContainer* GetBundleContainer(std::string_view bundleName) const;
  static const BundleManifest::BundleDescrption* GetBundleDescription(
      const std::optional<BundleManifest>& manifest, std::string_view bundleName);

  bool IsNewVersionNeeded() const;
  bool IsDownloadMessageSet() const { return !DownloadMessage().empty(); }
  std::string DownloadMessage() const { return manifest ? manifest->downloadMessage : ""; }

  // The bundles that ship with the game, or in developer mode those that a designer has staged.
  static std::string LocalUri();
  static std::string SimulatedUri();
  static std::string StreamingAssetsFolder();
  static std::string JoinUri(std::string_view path, std::string_view name);

  // The last one that was loaded successfully.
  std::optional<BundleManifest> manifest;

 private:
  void Update() override { downloadAction.StepOrClear(); }

  void StartNextRequest(bool force);
  Routine Run(std::shared_ptr<Request> request);
  void Activate(AssetBundle& bundle, const BundleManifest::BundleDescrption& description);

  std::deque<std::shared_ptr<Request>> requests;
  std::map<std::string, AssetBundleContainer, std::less<>> activeBundles;
  Routine downloadAction;
  std::vector<std::string> baseUris;
  std::vector<std::string> manifestBaseUris;
};

}  // namespace rivetta
