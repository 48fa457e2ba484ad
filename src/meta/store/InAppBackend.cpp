#include "meta/store/InAppBackend.h"

#include <algorithm>
#include <utility>

#include "app/navigation/NavigationManager.h"
#include "engine/core/Log.h"
#include "meta/inventory/PlayerInventory.h"
#include "meta/store/InAppPurchaseConfirmScreen.h"
#include "meta/wallet/Exchange.h"
#include "services/analytics/MetaEvents.h"
#include "services/storage/NXFileIOPrefs.h"
#include "services/storage/NXPlayerSettings.h"
#include "services/storage/StoreTransaction.h"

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
    if (isGranted && areBoostersSaved && areCurrenciesSaved) ConsumeOnceOnTheDisk(token);
    if (isGranted && !isDuplicate) return Announce(*product, token);
  }
  Notify(&Listener::OnPurchase, {false, response.productId});
}

// The store may forget a purchase only once its grant is on the disk, which the writer takes a moment for;
// until then the purchase is delivered again at every restore and start, and its receipt keeps it from being
// granted twice.
void InAppBackend::ConsumeOnceOnTheDisk(const std::string& token) {
  const auto isWaiting = [&](const Unconsumed& each) { return !token.empty() && each.token == token; };
  if (std::ranges::any_of(unconsumed, isWaiting)) return;
  unconsumed.push_back({token, std::nullopt});
  ConsumeWhatIsOnTheDisk();
}

void InAppBackend::Update() { ConsumeWhatIsOnTheDisk(); }

void InAppBackend::ConsumeWhatIsOnTheDisk() {
  if (unconsumed.empty()) return;
  NXFileIOPrefs& store = NXFileIOPrefs::instance();
  std::vector<std::string> due;
  std::erase_if(unconsumed, [&](Unconsumed& each) {
    // Saves that a transaction holds are handed over as it ends.
    if (!each.saves && !StoreTransaction::isOpen()) each.saves = store.lastHandOver();
    if (!each.saves || !store.isOnTheDisk(*each.saves)) return false;
    // A cloud save taken meanwhile may hold neither its receipt nor its goods: the store delivers it again.
    if (!each.token.empty() && !NXPlayerSettings::instance().IsPurchaseConsumed(each.token)) return true;
    due.push_back(each.token);
    return true;
  });
  for (const std::string& token : due) inApp->consumePurchase(token);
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
