#include "meta/store/InAppBackend.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "app/navigation/NavigationManager.h"
#include "engine/core/Log.h"
#include "meta/inventory/PlayerInventory.h"
#include "meta/store/InAppPurchaseConfirmScreen.h"
#include "meta/wallet/Exchange.h"
#include "services/analytics/MetaEvents.h"
#include "services/storage/NXFileIOPrefs.h"
#include "services/storage/NXPlayerSettings.h"

namespace rivetta {

namespace {

// The goods are kept in two files, and saves written before they were one exchange may hold only one of
// them. So each file takes its share together with the receipt, and a purchase that is delivered again fills
// in whichever is missing. Both functions answer whether their share is saved.

bool SecureBoosters(const OffersDB::ProductDefinition& product, const std::string& token) {
  if (std::ranges::none_of(product.offer.config, &OffersDB::OfferConfig::grantsBoosters)) return true;
  if (!token.empty()) return PlayerInventory::instance().GrantOnce(token, [&] { product.GrantBoosters(); });
  product.GrantBoosters();
  return PlayerInventory::instance().owned.Save();
}

bool SecureCurrencies(const OffersDB::ProductDefinition& product, const std::optional<std::string>& token) {
  NXPlayerSettings& player = NXPlayerSettings::instance();
  if (player.IsPurchaseConsumed(token.value_or(""))) return player.Save();
  const bool wasSuspended = std::exchange(player.isSavingSuspended, true);
  product.GrantCurrencies();
  player.isSavingSuspended = wasSuspended;
  return player.AddPurchase({.purchasedSomething = true,
                             .productId = product.productID,
                             .timeUtc = DateTime::UtcNow().ticks,
                             .receipt = token});
}

// Whether the exchange of a purchase has reached the disk, which is when the store may forget it.
// A purchase is consumed at the store only once its grant is on the disk. So rare a moment is worth a short
// wait for the writer; when that is not enough, the store keeps the purchase, which the next start restores.
bool AreOnTheDisk() {
  NXFileIOPrefs& store = NXFileIOPrefs::instance();
  store.WaitForTheWriter(std::chrono::seconds{1});
  return store.isOnTheDisk(NXPlayerSettings::fileName) &&
         store.isOnTheDisk(PlayerInventory::instance().owned.OwnedItemsFilename);
}

}  // namespace

void InAppBackend::PurchasesList::Add(const std::vector<OffersDB::ProductDefinition>& objects) {
  for (const auto& product : objects) Add(product);
}

void InAppBackend::PurchasesList::Add(const OffersDB::ProductDefinition& inAppObject) {
  const std::string& id = inAppObject.productID;
  if (id.empty() || !objectsThatCanBePurchased.try_emplace(id, &inAppObject).second) return;
  (inAppObject.isConsumable() ? consumableProductIds : nonConsumableProductIds).push_back(id);
}

void InAppBackend::InitializePurchasing() {
  if (IsInitialized()) return;
  inApp = NXInAppPurchase::instance();
  inApp->onSetupComplete.Connect(*this, &InAppBackend::OnSetupComplete);
  inApp->onPurchaseComplete.Connect(*this, &InAppBackend::OnProductPurchased);
  const OffersDB* offers = OffersDB::instance();
  if (!offers) return;
  PurchasesList list;
  list.Add(offers->products);
  inApp->start(list.consumableProductIds, list.nonConsumableProductIds, offers->base64EncodedPublicKey);
}

void InAppBackend::AddListener(Handle<Listener> listener) {
  RemoveListener(nullptr);
  if (std::ranges::count(listeners, listener.get(), &Handle<Listener>::get) == 0)
    listeners.push_back(std::move(listener));
}

void InAppBackend::RemoveListener(const Listener* listener) {
  std::erase_if(listeners, [listener](const Listener* each) { return each == listener; });
}

template <class Arguments>
void InAppBackend::Notify(void (Listener::*method)(const Arguments&), const Arguments& arguments) {
  for (Listener* listener : std::vector(listeners)) {
    if (listener && std::ranges::count(listeners, listener, &Handle<Listener>::get))
      (listener->*method)(arguments);
  }
}

void InAppBackend::PurchaseItem(const std::string& productId) {
  if (inApp && FindInAppForId(productId)) return inApp->buy(productId);
  Notify(&Listener::OnPurchase, {false, productId});
}

std::string InAppBackend::LocalisedPriceString(const std::string& productId) const {
  return inApp ? inApp->GetFormatedPrice(productId) : "Buy";
}

const OffersDB::ProductDefinition* InAppBackend::FindInAppForId(const std::string& productId) {
  return OffersDB::instance() ? OffersDB::instance()->GetProduct(productId) : nullptr;
}

void InAppBackend::OnApplicationPause(bool isPaused) {
  if (!isPaused && inApp) inApp->restorePurchases();
}

void InAppBackend::OnSetupComplete(bool success) {
  if (success) inApp->restorePurchases();
  Notify(&Listener::OnInitialized, {success});
}

void InAppBackend::OnProductPurchased(const NXInAppPurchase::PurchaseResponse& response) {
  if (const auto* product = response.success() ? FindInAppForId(response.productId) : nullptr) {
    const std::string token = response.purchaseToken.value_or("");
    const bool isDuplicate = NXPlayerSettings::instance().IsPurchaseConsumed(token);
    if (isDuplicate) log::Info("PURCHASE ALREADY CONSUMED");
    bool areBoostersSaved = false;
    bool areCurrenciesSaved = false;
    // One whose saves were dropped is kept at the store, to be granted again.
    const bool isGranted = Exchange{
        .why = "a store purchase", .changes = [&] {
          areBoostersSaved = SecureBoosters(*product, token);
          areCurrenciesSaved = SecureCurrencies(*product, response.purchaseToken);
        }}.Make();
    if (isGranted && areBoostersSaved && areCurrenciesSaved && AreOnTheDisk()) inApp->consumePurchase(token);
    if (isGranted && !isDuplicate) return Announce(*product, token);
  }
  Notify(&Listener::OnPurchase, {false, response.productId});
}

void InAppBackend::Announce(const OffersDB::ProductDefinition& product, const std::string& token) {
  const PurchaseEventArguments result{true, product.productID};
  Analytics::IAPEvent(result, &product, token).Send();
  Notify(&Listener::OnPurchase, result);

  auto* screen = NavigationManager::Find<InAppPurchaseConfirmScreen>();
  if (!screen) return;
  if (NavigationManager::instance()->IsCurrentScreen(screen)) return screen->OnPurchase(result);
  screen->Show({.productToBuy = &product, .isProductBought = true});
}

}  // namespace rivetta
