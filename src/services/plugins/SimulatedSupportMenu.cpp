/*
 * Answers the network test and the rating request, and throws PluginError for other calls, which
 * includes showRateApp with any number of arguments but one.
 */
#include "services/plugins/SimulatedSupportMenu.h"

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

namespace rivetta {

PluginValue SimulatedSupportMenu::Call(std::string_view method, std::span<const PluginValue> arguments) {
  if (method == "isNetworkConnected") return Platform::current().desktop().isNetworkAvailable();
  if (method == "showRateApp" && arguments.size() == 1) {
    log::Info("The support menu opens the rating page of {}", std::get<std::string>(arguments[0]));
    return {};
  }
  throw PluginError(fmt::format("the support menu has no method {}", method));
}

}  // namespace rivetta
