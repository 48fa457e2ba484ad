#include "services/plugins/SimulatedStore.h"

#include <utility>

#include "engine/data/Json.h"
#include "engine/platform/Guid.h"
#include "engine/platform/Platform.h"
#include "meta/store/NXInAppPurchase.h"
#include "services/storage/NXFileIO.h"

namespace rivetta {

namespace {

constexpr std::string_view pendingPurchasesFile = "simulatedStore.json";

// A file larger than any that the game saves holds no purchases of this store's, and is not read.
Json::Array PendingPurchases() {
  const DataFolder& folder = Platform::current().dataFolder();
  if (!folder.Exists(pendingPurchasesFile)) return {};
  const std::optional<std::string> text = folder.ReadAtMost(pendingPurchasesFile, NXFileIO::largestFile);
  const std::optional<Json> saved = text ? Json::TryParse(*text) : std::nullopt;
  return saved && saved->array() ? *saved->array() : Json::Array{};
}

void KeepPending(Json::Array purchases) {
  Platform::current().dataFolder().Replace(pendingPurchasesFile, Json(std::move(purchases)).Dump());
}

void AnswerAsStore(std::string method, std::string text) {
  Platform::current().plugins().Send(std::string(NXInAppPurchase::objectName), std::move(method),
                                     std::move(text));
}

}  // namespace

PluginValue SimulatedStore::Call(std::string_view method, std::span<const PluginValue> arguments) {
  const auto is = [&](std::string_view name, std::size_t count) {
    return method == name && arguments.size() == count;
  };
  const auto subject = [&] { return std::get<std::string>(arguments[0]); };

  if (is("isSetupStarted", 0) || is("isSetupFinished", 0)) return isSetUp;
  if (is("isInventoryAvailable", 0)) return isInventoryAvailable;
  if (is("getFormatedPrice", 1)) return FormattedPrice(subject());
  if (is("getPriceCurrencyCode", 1)) return settings.currencyCode;
  if (is("getPriceAmountMicros", 1)) return std::to_string(PriceOf(subject()));

  if (is("startSetup2", 6) || is("startSetup", 3)) {
    isSetUp = true;
    AnswerAsStore("setupFinished", "success");
  } else if (is("startPurchaseFlow", 1)) {
    StartPurchase(subject());
  } else if (is("queryInventory", 0)) {
    Query();
  } else if (is("consumePurchaseWithToken", 1)) {
    Consume(subject());
  } else if (!is("updateProductList", 2)) {
    throw PluginError(fmt::format("the store has no method {} of {} arguments", method, arguments.size()));
  }
  return {};
}

int64_t SimulatedStore::PriceOf(const std::string& productId) const {
  const auto listed = settings.prices.find(productId);
  return listed == settings.prices.end() ? settings.defaultPrice : listed->second;
}

std::string SimulatedStore::FormattedPrice(const std::string& productId) const {
  const int64_t cents = PriceOf(productId) / 10'000;
  return fmt::format("{}{}.{:02}", settings.currencySymbol, cents / 100, cents % 100);
}

void SimulatedStore::StartPurchase(const std::string& productId) const {
  using enum Settings::Outcome;
  switch (settings.outcome) {
    case Cancelled: return AnswerAsStore("purchaseCanceled", productId);
    case Failed: return AnswerAsStore("purchaseFailed", productId);
    case AlreadyOwned: return AnswerAsStore("purchaseAlreadyOwned", productId);
    case UnknownError: return AnswerAsStore("purchaseUnknownError", productId);
    case Success:
    case NoAnswer: return Charge(productId);
  }
}

void SimulatedStore::Charge(const std::string& productId) const {
  const Json purchase = Json::Object{{"sku", productId}, {"purchaseToken", NewGuid()}};
  const bool answers = settings.outcome == Settings::Outcome::Success;
  try {
    if (!answers || delivery == Delivery::UntilConsumed) {
      Json::Array pending = PendingPurchases();
      pending.push_back(purchase);
      KeepPending(std::move(pending));
    }
    if (answers) AnswerAsStore("purchaseCompleteJSON", purchase.Dump());
  } catch (const FileError&) {
    AnswerAsStore("purchaseFailed", productId);
  }
}

void SimulatedStore::Query() {
  try {
    const Json::Array pending = PendingPurchases();
    if (delivery == Delivery::Once && !pending.empty()) KeepPending({});
    for (const Json& purchase : pending) AnswerAsStore("purchaseCompleteJSON", purchase.Dump());
    isInventoryAvailable = true;
    AnswerAsStore("queryInventoryFinished", "success");
  } catch (const FileError&) {
    AnswerAsStore("queryInventoryFinished", "failed");
  }
}

void SimulatedStore::Consume(const std::string& token) const {
  bool isConsumed = false;
  try {
    Json::Array pending = PendingPurchases();
    if (std::erase_if(pending,
                      [&](const Json& purchase) { return purchase["purchaseToken"] == Json(token); })) {
      KeepPending(std::move(pending));
      isConsumed = true;
    }
  } catch (const FileError&) {
    // It stays pending, and the answer says so.
  }
  AnswerAsStore(isConsumed ? "purchaseConsumeSuccess" : "purchaseConsumeFailed", token);
}

}  // namespace rivetta
