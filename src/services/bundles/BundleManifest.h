// The list of the downloadable bundles, with the version and size of each and the oldest application that may
// use them. It comes from a server, so nothing in it is trusted.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Fields.h"
#include "services/bundles/AssetBundleDescription.h"

namespace rivetta {

struct BundleManifest {
  static constexpr std::string_view fileName = "AssetBundleManifest.bmani";

  struct PlatformHash {
    int platform = 0;
    std::string hash;
    int byteLength = 0;
    RIVETTA_FIELDS(platform, hash, byteLength)
  };

  // One bundle on the running platform.
  struct BundleId {
    std::string name;
    std::optional<std::string> uriName{};  // none without a build for this platform
    rivetta::Hash128 hash{};
    int byteLength = 0;
  };

  struct BundleDescrption {
    std::string name;
    std::vector<PlatformHash> hash;
    std::vector<std::string> dependencies;
    RIVETTA_FIELDS(name, hash, dependencies)

    const PlatformHash* GetPlatformHash(int platform = AssetBundleDescription::NormalizedPlatform()) const;
    int byteLength() const;
    // All zero without a build, or when its text is no hash, which is logged.
    rivetta::Hash128 Hash128() const;
    BundleManifest::BundleId BundleId() const;
  };

  // What has to be loaded for a bundle, each once: its dependencies depth first, and then itself.
  struct LoadOrder {
    std::vector<BundleDescrption> bundles;
    // False when a name is unsafe or is not described, or the dependencies form a cycle.
    bool isSound = true;
  };

  int minAppVersion = 0;
  std::string downloadMessage;
  std::vector<BundleDescrption> bundles;
  RIVETTA_FIELDS(minAppVersion, downloadMessage, bundles)

  // The first of that name, or null.
  const BundleDescrption* GetBundleDescription(std::string_view bundleName) const;
  LoadOrder GetLoadOrder(const std::string& bundleName) const;
};

}  // namespace rivetta
