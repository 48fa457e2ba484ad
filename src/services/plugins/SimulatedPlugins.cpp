#include "services/plugins/SimulatedPlugins.h"

#include <memory>

#include "engine/data/Records.h"
#include "engine/platform/Platform.h"
#include "meta/store/NXInAppPurchaseAmazon.h"
#include "meta/store/NXInAppPurchaseAndroid.h"
#include "meta/support/NXSupportMenu.h"
#include "services/plugins/SimulatedLogin.h"
#include "services/plugins/SimulatedStore.h"
#include "services/plugins/SimulatedSupportMenu.h"
#include "services/social/NXFacebook.h"

namespace rivetta {

void RegisterSimulatedPlugins(Platform& platform) {
  if (platform.settings().Has("simulatedLogin")) {
    const auto settings = platform.settings().Section<SimulatedLogin::Settings>("simulatedLogin");
    platform.plugins().Register(FacebookAndroidPlugin::pluginClass,
                                std::make_shared<SimulatedLogin>(settings));
  }
  if (platform.settings().Has("simulatedSupportMenu")) {
    platform.plugins().Register(NXSupportMenuAndroid::pluginClass, std::make_shared<SimulatedSupportMenu>());
  }
  if (platform.settings().Has("simulatedStore")) {
    using enum SimulatedStore::Delivery;
    const auto settings = platform.settings().Section<SimulatedStore::Settings>("simulatedStore");
    // Both stores get the same settings but are separate objects, each with its own setup and
    // inventory state, though they keep pending purchases in one file. This one holds a purchase
    // until the game consumes it; the Amazon one lets go once the game's saves are on the disk.
    platform.plugins().Register(NXInAppPurchaseAndroid::pluginClass,
                                std::make_shared<SimulatedStore>(settings, UntilConsumed));
    platform.plugins().Register(NXInAppPurchaseAmazon::pluginClass,
                                std::make_shared<SimulatedStore>(settings, Once));
  }
}

}  // namespace rivetta
