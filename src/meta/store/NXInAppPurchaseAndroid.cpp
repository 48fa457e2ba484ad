/*
 * Turns the store's calls into named plugin calls, with lists of ids joined by commas. buy and
 * consumePurchase look at the state first and may answer or log by themselves; the two price
 * questions go through AskAbout with the name of the plugin's method.
 */
#include "meta/store/NXInAppPurchaseAndroid.h"

#include "app/math/NXFormat.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "services/backend/Secrets.h"

namespace rivetta {

void NXInAppPurchaseAndroid::start(const ProductIds& productIds, const ProductIds& nonConsumableProductIds,
                                   const std::string& publicKey) {
  // Setup is asked for once; updateProductList has no such check and can send new lists later.
  if (isSetupStarted()) return;
  CallPlugin("startSetup2", {publicKey, std::string(), std::string(), NXFormat::Implode(productIds, ","),
                             NXFormat::Implode(nonConsumableProductIds, ","), true});
}

void NXInAppPurchaseAndroid::updateProductList(const std::string& csvConsumableSkuList,
                                               const std::string& csvNonConsumableSkuList) {
  log::Info("CONSUMABLE: {}", csvConsumableSkuList);
  log::Info("NON CONSUMABLE: {}", csvNonConsumableSkuList);
  CallPlugin("updateProductList", {csvConsumableSkuList, csvNonConsumableSkuList});
}

void NXInAppPurchaseAndroid::buy(const std::string& productId) {
  // The cancel is emitted inside this call, so listeners hear it before buy returns. Developer
  // mode goes on to the plugin even without a finished setup.
  if (!isSetupFinished() && !Platform::current().isDeveloperMode()) return purchaseCanceled(productId);
  CallPlugin("startPurchaseFlow", {productId});
}

void NXInAppPurchaseAndroid::consumePurchase(const std::string& purchaseToken) {
  if (!hasPlugin()) return log::Info("CONSUME PURCHASE {}", maskedValue);
  CallPlugin("consumePurchaseWithToken", {purchaseToken});
}

std::string NXInAppPurchaseAndroid::GetPriceCurrencyCode(const std::string& productId) {
  return AskAbout(productId, "getPriceCurrencyCode");
}

std::string NXInAppPurchaseAndroid::GetPriceAmountMicros(const std::string& productId) {
  return AskAbout(productId, "getPriceAmountMicros");
}

}  // namespace rivetta
