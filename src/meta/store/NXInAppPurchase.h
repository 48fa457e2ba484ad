// The game's side of the store. Calls go out to the store's plugin; its answers come back by name, between
// frames, and become the three signals. This base is a store that is not there.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/platform/PluginBridge.h"
#include "engine/scene/Component.h"

namespace rivetta {

class NXInAppPurchase : public Component, public PluginMessageReceiver {
 public:
  enum class PurchaseResponseCode { AlreadyOwned, ConsumeFailed, UnknownError, Failed, Canceled, Success };

  struct PurchaseResponse {
    std::string productId;
    std::optional<std::string> purchaseToken;
    PurchaseResponseCode responseCode = PurchaseResponseCode::Failed;

    bool success() const { return responseCode == PurchaseResponseCode::Success; }
  };

  using ProductIds = std::vector<std::string>;

  static constexpr std::string_view objectName = "NXInAppPurchase";

  // The provider that the configuration names, made on first use and kept across scenes.
  static NXInAppPurchase& instance();

  Signal<const PurchaseResponse&> onPurchaseComplete;
  Signal<bool> onSetupComplete;
  Signal<bool> onQueryInventoryComplete;

  // As analytics names the store.
  virtual std::string_view className() const { return objectName; }
  virtual void Init() {}
  virtual void start(const ProductIds& /*productIds*/, const ProductIds& /*nonConsumableProductIds*/,
                     const std::string& /*publicKey*/) {}
  void updateProductList(const ProductIds& consumableSkuList, const ProductIds& nonConsumableSkuList);
  virtual void updateProductList(const std::string& /*csvConsumableSkuList*/,
                                 const std::string& /*csvNonConsumableSkuList*/) {}
  virtual void buy(const std::string& /*productId*/) {}
  virtual void consumePurchase(const std::string& /*purchaseToken*/) {}
  virtual void restorePurchases() {}
  virtual void QueryInventory() {}
  // Whether there is a store to buy from at all.
  virtual bool isAvailable() const { return false; }
  virtual bool IsInventoryAvailable() { return false; }
  virtual std::string GetFormatedPrice(const std::string& /*productId*/) { return "- Buy -"; }
  virtual std::string GetPriceCurrencyCode(const std::string& /*productId*/) { return ""; }
  virtual std::string GetPriceAmountMicros(const std::string& /*productId*/) { return ""; }

  // The plugin's answers.
  void OnPluginMessage(std::string_view method, const std::string& text) override;
  void setupFinished(const std::string& status);
  void queryInventoryFinished(const std::string& status);
  void purchaseCompleteJSON(const std::string& purchase);
  void purchaseComplete(const std::string& productId);
  void purchaseAlreadyOwned(const std::string& productId);
  void purchaseUnknownError(const std::string& productId);
  void purchaseFailed(const std::string& productId);
  void purchaseCanceled(const std::string& productId);
  void purchaseConsumeSuccess(const std::string& purchaseToken);
  void purchaseConsumeFailed(const std::string& purchaseToken);
};

}  // namespace rivetta
