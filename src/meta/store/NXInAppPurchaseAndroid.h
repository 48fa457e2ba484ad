// The provider for Google Play.
#pragma once

#include "meta/store/PluginStoreProvider.h"

namespace rivetta {

// Answers the store interface with calls to the plugin class named here. start has to come first,
// because buy needs a finished setup outside developer mode.
class NXInAppPurchaseAndroid : public PluginStoreProvider {
 public:
  static constexpr std::string_view pluginClass = "com.norvalegames.pluginutil.NXInAppPurchase";

  NXInAppPurchaseAndroid() : PluginStoreProvider(pluginClass) {}

  using NXInAppPurchase::updateProductList;

  std::string_view className() const override { return "NXInAppPurchaseAndroid"; }
  void start(const ProductIds& productIds, const ProductIds& nonConsumableProductIds,
             const std::string& publicKey) override;
  // Overriding this overload alone would hide the base's version that takes lists, hence the using
  // declaration above. That version joins its lists and ends up here.
  void updateProductList(const std::string& csvConsumableSkuList,
                         const std::string& csvNonConsumableSkuList) override;
  // Cancelled at once while the store is not set up.
  void buy(const std::string& productId) override;
  void consumePurchase(const std::string& purchaseToken) override;
  // Runs the same restore that InAppBackend asks for after setup and on resume.
  void QueryInventory() override { restorePurchases(); }
  std::string GetPriceCurrencyCode(const std::string& productId) override;
  std::string GetPriceAmountMicros(const std::string& productId) override;
};

}  // namespace rivetta
