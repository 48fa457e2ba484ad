/*
 * Provides the one store provider and turns the plugin's text answers into signals. instance()
 * finds or makes the object that carries the provider and caches it. OnPluginMessage looks an
 * answer up by name and calls the member for it, which emits a signal or, for the consume answers,
 * only logs. Of the purchase answers, just the JSON one can carry a token; the others hold a
 * product id alone.
 */
#include "meta/store/NXInAppPurchase.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "app/config/ConfigBase.h"
#include "app/helpers/DestroyUtil.h"
#include "app/math/NXFormat.h"
#include "app/singletons/PerRun.h"
#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "engine/scene/World.h"
#include "meta/store/NXInAppPurchaseAmazon.h"
#include "meta/store/NXInAppPurchaseAndroid.h"
#include "services/backend/Secrets.h"

namespace rivetta {

namespace {

PerRun<Handle<NXInAppPurchase>> storeProvider;

// Ignores case by lowering the incoming text: "SUCCESS" passes, "success" with a trailing space
// does not. The parameter is an unsigned char because tolower is undefined for negative values
// other than EOF.
bool IsSuccessStatus(std::string_view status) {
  return std::ranges::equal(status, std::string_view("success"), {},
                            [](unsigned char c) { return std::tolower(c); });
}

NXInAppPurchase& AddConfiguredProvider(GameObject& carrier) {
  // Every other configured value gets the Android provider.
  if (ConfigBase::instance().inAppProvider == ConfigBase::InAppProvider::AmazonInApp) {
    return carrier.AddComponent<NXInAppPurchaseAmazon>();
  }
  return carrier.AddComponent<NXInAppPurchaseAndroid>();
}

}  // namespace

NXInAppPurchase& NXInAppPurchase::instance() {
  // A reference, so that the assignments below fill the cache itself.
  Handle<NXInAppPurchase>& provider = *storeProvider;
  if (provider) return *provider;
  World& world = World::current();
  GameObject* carrier = world.FindObject(objectName);
  if (!carrier) carrier = &world.persistentScene().AddRoot(std::string(objectName));
  DestroyUtil::KeepAcrossScenes(carrier);
  // An object of this name may already carry a provider; it is then taken as it is, without a call
  // to Init here.
  provider = carrier->GetComponent<NXInAppPurchase>();
  if (!provider) {
    // Cached before Init runs, so a call to instance() from within Init gets this provider and
    // does not add a second.
    provider = AddConfiguredProvider(*carrier);
    provider->Init();
  }
  return *provider;
}

void NXInAppPurchase::updateProductList(const ProductIds& consumableSkuList,
                                        const ProductIds& nonConsumableSkuList) {
  // Joins each list, so that "a" and "b" become "a,b", and calls the virtual overload that
  // providers override.
  updateProductList(NXFormat::Implode(consumableSkuList, ","), NXFormat::Implode(nonConsumableSkuList, ","));
}

void NXInAppPurchase::OnPluginMessage(std::string_view method, const std::string& text) {
  using Answer = std::pair<std::string_view, void (NXInAppPurchase::*)(const std::string&)>;
  // The size must match the rows: with fewer rows, the rest would hold an empty name and a null
  // member pointer. Names are compared exactly, case included.
  static constexpr std::array<Answer, 10> answers{{
      {"setupFinished", &NXInAppPurchase::setupFinished},
      {"queryInventoryFinished", &NXInAppPurchase::queryInventoryFinished},
      {"purchaseCompleteJSON", &NXInAppPurchase::purchaseCompleteJSON},
      {"purchaseComplete", &NXInAppPurchase::purchaseComplete},
      {"purchaseAlreadyOwned", &NXInAppPurchase::purchaseAlreadyOwned},
      {"purchaseUnknownError", &NXInAppPurchase::purchaseUnknownError},
      {"purchaseFailed", &NXInAppPurchase::purchaseFailed},
      {"purchaseCanceled", &NXInAppPurchase::purchaseCanceled},
      {"purchaseConsumeSuccess", &NXInAppPurchase::purchaseConsumeSuccess},
      {"purchaseConsumeFailed", &NXInAppPurchase::purchaseConsumeFailed},
  }};
  const auto answer = std::ranges::find(answers, method, &Answer::first);
  if (answer == answers.end()) return log::Warning("The store sent an unknown answer, {}", method);
  (this->*answer->second)(text);
}

void NXInAppPurchase::setupFinished(const std::string& status) {
  onSetupComplete.Emit(IsSuccessStatus(status));
}

void NXInAppPurchase::queryInventoryFinished(const std::string& status) {
  log::Info("Query inventory {}", IsSuccessStatus(status) ? "True" : "False");
  onQueryInventoryComplete.Emit(IsSuccessStatus(status));
}

void NXInAppPurchase::purchaseCompleteJSON(const std::string& purchase) {
  const std::optional<Json> json = Json::TryParse(purchase);
  // Text that is not a JSON object is logged and goes no further; no signal is emitted.
  if (!json || !json->object()) return log::Info("NOT KNOWN PURCHASE");
  PurchaseResponse response{.responseCode = PurchaseResponseCode::Success};
  // A missing sku leaves the product id empty and a missing token leaves it unset, yet the
  // response still counts as a success. InAppBackend looks the id up in the catalogue before it
  // grants anything.
  if (const std::string* sku = (*json)["sku"].text()) response.productId = *sku;
  if (const std::string* token = (*json)["purchaseToken"].text()) response.purchaseToken = *token;
  onPurchaseComplete.Emit(response);
}

void NXInAppPurchase::purchaseComplete(const std::string& productId) {
  // InAppBackend reads the missing token as an empty one.
  onPurchaseComplete.Emit({productId, std::nullopt, PurchaseResponseCode::Success});
}

void NXInAppPurchase::purchaseAlreadyOwned(const std::string& productId) {
  log::Info("purchaseAlreadyOwned");
  // Not a success to success(), so InAppBackend grants nothing and tells its listeners that the
  // purchase failed.
  onPurchaseComplete.Emit({productId, std::nullopt, PurchaseResponseCode::AlreadyOwned});
}

void NXInAppPurchase::purchaseUnknownError(const std::string& productId) {
  log::Info("purchaseUnknownError");
  onPurchaseComplete.Emit({productId, std::nullopt, PurchaseResponseCode::UnknownError});
}

void NXInAppPurchase::purchaseFailed(const std::string& productId) {
  log::Info("purchaseFailed");
  onPurchaseComplete.Emit({productId, std::nullopt, PurchaseResponseCode::Failed});
}

void NXInAppPurchase::purchaseCanceled(const std::string& productId) {
  log::Info("purchaseCanceled");
  // NXInAppPurchaseAndroid::buy also calls this directly, so the signal may be emitted before buy
  // returns.
  onPurchaseComplete.Emit({productId, std::nullopt, PurchaseResponseCode::Canceled});
}

void NXInAppPurchase::purchaseConsumeSuccess(const std::string& /*purchaseToken*/) {
  // The token stays out of the log. Nothing is emitted, as InAppBackend drops its entry before it
  // asks to consume.
  log::Info("purchaseConsumeSuccess {}", maskedValue);
}

void NXInAppPurchase::purchaseConsumeFailed(const std::string& /*purchaseToken*/) {
  // Nothing is retried from here; if the store delivers the purchase again, InAppBackend can queue
  // its token once more.
  log::Info("purchaseConsumeFailed {}", maskedValue);
}

}  // namespace rivetta
