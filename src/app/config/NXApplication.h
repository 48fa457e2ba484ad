// The version of the application, which downloaded content is checked against.
#pragma once

#include <string>
#include <vector>

#include "app/singletons/AssetSingleton.h"

namespace rivetta {

struct NXApplication : AssetSingleton<NXApplication> {
  int currentVersion = 0;
  std::string downloadMessage;
  std::vector<std::string> locationsToAdd;

  RIVETTA_FIELDS(currentVersion, downloadMessage, locationsToAdd)
};

}  // namespace rivetta
