/*
 * Keeps the one support menu of a run, an NXSupportMenuAndroid behind the base type. Rating runs
 * the base method and then the plugin's, while the network question goes to the base only when the
 * plugin gives no usable answer.
 */
#include "meta/support/NXSupportMenu.h"

#include <exception>

#include "app/config/NXDebug.h"
#include "app/singletons/PerRun.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

namespace rivetta {
namespace {

PerRun<NXSupportMenuAndroid> menu;

PluginBridge& plugins() { return Platform::current().plugins(); }

}  // namespace

NXSupportMenu& NXSupportMenu::instance() { return *menu; }

void NXSupportMenu::showRateApp(const std::string&) { NXDebug::DebugLog("show rate"); }

bool NXSupportMenu::isNetworkConnected() { return Platform::current().desktop().isNetworkAvailable(); }

void NXSupportMenuAndroid::showRateApp(const std::string& rateProvider) {
  NXSupportMenu::showRateApp(rateProvider);
  if (plugins().IsRegistered(pluginClass)) plugins().Call(pluginClass, "showRateApp", {rateProvider});
}

bool NXSupportMenuAndroid::isNetworkConnected() {
  try {
    // std::get throws when the answer holds something other than a bool. That ends in the catch
    // below, like a std::exception from the call itself, and the desktop's answer is used.
    if (plugins().IsRegistered(pluginClass))
      return std::get<bool>(plugins().Call(pluginClass, "isNetworkConnected"));
  } catch (const std::exception&) {
    log::Warning("PROBLEM WITH LOADING IS NETWORK CONNECTED");
  }
  return NXSupportMenu::isNetworkConnected();
}

}  // namespace rivetta
