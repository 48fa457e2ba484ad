/*
 * Forwards store requests to a plugin by method name and turns its loosely typed answers into C++
 * values. All requests go through CallPlugin, which gives an empty PluginValue while the plugin is
 * not registered, so callers need no check of their own.
 */
#include "meta/store/PluginStoreProvider.h"

#include "engine/platform/Platform.h"

namespace rivetta {

void PluginStoreProvider::restorePurchases() {
  if (isSetupFinished()) CallPlugin("queryInventory");
}

std::string PluginStoreProvider::GetFormatedPrice(const std::string& productId) {
  return AskAbout(productId, "getFormatedPrice", NXInAppPurchase::GetFormatedPrice(productId));
}

bool PluginStoreProvider::hasPlugin() const { return Platform::current().plugins().IsRegistered(plugin); }

PluginValue PluginStoreProvider::CallPlugin(std::string_view method,
                                            const std::vector<PluginValue>& arguments) const {
  return hasPlugin() ? Platform::current().plugins().Call(plugin, method, arguments) : PluginValue{};
}

std::string PluginStoreProvider::AskAbout(const std::string& productId, std::string_view method,
                                          std::string fallback) const {
  const PluginValue answer = CallPlugin(method, {productId});
  const std::string* text = std::get_if<std::string>(&answer);
  // An answer that holds no string gives the fallback, but an empty string from the plugin is
  // passed on as it is.
  return text ? *text : fallback;
}

}  // namespace rivetta
