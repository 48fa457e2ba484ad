/*
 * Loads the constants on first use and keeps the pointer. While the asset is missing, each call
 * tries again and returns the defaults.
 */
#include "services/backend/requests/NXServerConstants.h"

#include "app/singletons/PerRun.h"
#include "engine/assets/Resources.h"
#include "engine/platform/Platform.h"

namespace rivetta {
namespace {

PerRun<NXServerConstants*> loadedConstants;

}  // namespace

const NXServerConstants& NXServerConstants::instance() {
  static const NXServerConstants defaults;
  NXServerConstants*& constants = *loadedConstants;
  if (!constants) {
    constants = resources::Load<NXServerConstants>("NXServerAssets/NXServerConstants");
    if (!constants) return defaults;
    // The cast limits the assignment to the address and the keys, leaving the loaded names alone.
    static_cast<BackendSettings&>(*constants) =
        Platform::current().settings().Section<BackendSettings>("backend");
  }
  return *constants;
}

}  // namespace rivetta
