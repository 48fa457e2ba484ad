// Makes bundles out of folders, and the manifest that lists them.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "services/bundles/BundleManifest.h"

namespace rivetta {

struct BundlePacker {
  // Each becomes a bundle of the folder's name, with every file beneath it.
  std::vector<std::filesystem::path> folders{};
  // By the name of the bundle that has them.
  std::map<std::string, std::vector<std::string>> dependencies{};
  int minAppVersion = 0;
  std::string downloadMessage{};

  // Writes the manifest last, so that it never names a file that is missing. Throws, before writing anything,
  // for a folder that cannot be packed and for dependencies that the game could not load.
  BundleManifest PackInto(const std::filesystem::path& target) const;
};

}  // namespace rivetta
