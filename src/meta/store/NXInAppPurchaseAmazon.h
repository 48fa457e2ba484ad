// The provider for Amazon's store, which has no need to consume a purchase.
#pragma once

#include "app/math/NXFormat.h"
#include "meta/store/PluginStoreProvider.h"

namespace rivetta {

// Passes start, buy and inventory queries as named calls to the plugin class that the constructor
// hands to PluginStoreProvider.
class NXInAppPurchaseAmazon : public PluginStoreProvider {
 public:
  static constexpr std::string_view pluginClass = "com.norvalegames.pluginutil.NXAmazonInAppPurchase";

  NXInAppPurchaseAmazon() : PluginStoreProvider(pluginClass) {}

  std::string_view className() const override { return "NXInAppPurchaseAmazon"; }
  void start(const ProductIds& productIds, const ProductIds&, const std::string& publicKey) override {
    // A repeated start sends nothing once setup has begun. The plugin gets the first list alone,
    // joined by commas.
    if (!isSetupStarted()) CallPlugin("startSetup", {publicKey, NXFormat::Implode(productIds, ","), true});
  }
  void buy(const std::string& productId) override { CallPlugin("startPurchaseFlow", {productId}); }
  void QueryInventory() override { CallPlugin("queryInventory"); }
};

}  // namespace rivetta
