// The configuration that is delivered in the bundle "mainconfig", and the address of the remote bundles.
#pragma once

#include <string>
#include <string_view>

#include "engine/data/Fields.h"
#include "engine/scene/Component.h"

namespace rivetta {

class AssetBundle;

// The section "bundles" of the settings file.
struct BundleSettings {
  std::string bucketUrl;
  RIVETTA_FIELDS(bucketUrl)
};

enum class MainConfigLoadType { Local, Remote };

class MainConfig : public Component {
 public:
  // For one load. It must outlive the routine, which its owner steps.
  class Loader {
   public:
    bool IsDone = false;
    bool IsError = false;
    bool IsNewVersionNeeded = false;
    float Progress = 0;
    Handle<MainConfig> config;

    // The folder "vorlund_ab/" under the setting "bundles": {"bucketUrl"}. Without that setting it is empty,
    // and no request to it opens a connection.
    static std::string RemoteUri();
    static std::string LocalUri();

    Routine Load(MainConfigLoadType loadType);
    void DoneError() { IsDone = IsError = true; }
  };

  static constexpr std::string_view bundleName = "mainconfig";

  // From an object template in a bundle, the file {"components": ["MainConfig"]}. It lasts as long as the
  // bundle does. Null when the template is missing or carries none.
  static MainConfig* LoadFrom(AssetBundle& bundle, std::string_view assetName);

  void Init() {}
};

}  // namespace rivetta
