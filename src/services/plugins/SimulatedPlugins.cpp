#include "services/plugins/SimulatedPlugins.h"

#include <memory>

#include "engine/platform/Platform.h"
#include "meta/support/NXSupportMenu.h"
#include "services/plugins/SimulatedSupportMenu.h"

namespace rivetta {

void RegisterSimulatedPlugins(Platform& platform) {
  if (platform.settings().Has("simulatedSupportMenu")) {
    platform.plugins().Register(NXSupportMenuAndroid::pluginClass, std::make_shared<SimulatedSupportMenu>());
  }
}

}  // namespace rivetta
