#include "services/plugins/SimulatedStore.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/Guid.h"
#include "engine/platform/Platform.h"
#include "engine/platform/TimeText.h"
#include "meta/store/NXInAppPurchase.h"
#include "services/storage/NXFileIO.h"
#include "services/storage/NXFileIOPrefs.h"

namespace rivetta {

namespace {

constexpr std::string_view pendingPurchasesFile = "simulatedStore.json";

bool IsPurchase(const Json& json) { return json["sku"].text() && json["purchaseToken"].text(); }

// The purchases written whole in a text that is no longer JSON: each is an object of two texts, which hold no
// braces, so each runs back from a closing brace to the nearest opening one, with no brace between. So each
// part of the text is looked at about once, however the braces lie.
Json::Array ReadablePurchases(std::string_view text) {
  Json::Array purchases;
  for (std::size_t end = text.find('}'); end != text.npos; end = text.find('}', end + 1)) {
    const std::string_view before = text.substr(0, end);
    const std::size_t start = before.find_last_of("{}");
    if (start == before.npos || before[start] == '}') continue;
    const std::optional<Json> purchase = Json::TryParse(text.substr(start, end - start + 1));
    if (purchase && IsPurchase(*purchase)) purchases.push_back(*purchase);
  }
  return purchases;
}

void KeepPending(Json::Array purchases) {
  Platform::current().dataFolder().Replace(pendingPurchasesFile, Json(std::move(purchases)).Dump());
}

// Moves the file aside, where nothing writes over it, and keeps again what can still be read of it. Throws
// FileError when it stays where it is.
Json::Array KeepAside(std::string_view problem, Json::Array readable) {
  DataFolder& folder = Platform::current().dataFolder();
  const std::string label = TimeText(DateTime::Now(), "damaged-%Y-%m-%d-%H%M%S");
  const std::filesystem::path kept = folder.MoveAside(pendingPurchasesFile, label);
  if (readable.empty()) {
    log::Warning("{} {}: it is kept in {}, and holds no purchase that can still be read",
                 pendingPurchasesFile, problem, kept.string());
  } else {
    const bool isOne = readable.size() == 1;
    log::Warning("{} {}: it is kept in {}, and the {} {} that can still be read in it {} kept again",
                 pendingPurchasesFile, problem, kept.string(), readable.size(),
                 isOne ? "purchase" : "purchases", isOne ? "is" : "are");
  }
  try {
    if (!readable.empty()) KeepPending(readable);
  } catch (const FileError& error) {
    // They are still delivered now, and the file kept aside holds them.
    log::Warning("The purchases read in {} cannot be kept again: {}", kept.string(), error.what());
  }
  return readable;
}

// A file larger than any that the store writes is damaged, but the purchases that it wrote can still be read
// at its start, and are kept and delivered. Throws FileError for a file that cannot be read just now, or kept
// aside.
Json::Array PendingPurchases() {
  const DataFolder& folder = Platform::current().dataFolder();
  std::optional<OpenedFile> opened;
  try {
    opened = folder.OpenToRead(pendingPurchasesFile);
  } catch (const NoFileError& error) {
    return KeepAside(fmt::format("is {}, and no file of purchases", error.whatIsThere), {});
  }
  if (!opened) return {};
  const std::string tooLarge = fmt::format("holds more than {} bytes", NXFileIO::largestFile);
  if (opened->size() > NXFileIO::largestFile) {
    std::string start(NXFileIO::largestFile, '\0');
    start.resize(opened->Read(start));
    return KeepAside(tooLarge, ReadablePurchases(start));
  }
  const std::optional<std::string> text = opened->ReadAtMost(NXFileIO::largestFile);
  // It grew while it was read.
  if (!text) return KeepAside(tooLarge, {});
  const std::optional<Json> saved = Json::TryParse(*text);
  if (!saved) return KeepAside("is not JSON", ReadablePurchases(*text));
  if (!saved->array() || !std::ranges::all_of(*saved->array(), IsPurchase)) {
    return KeepAside("holds something else than a list of purchases", ReadablePurchases(*text));
  }
  return *saved->array();
}

void AnswerAsStore(std::string method, std::string text, std::function<void()> onDelivered = {}) {
  Platform::current().plugins().Send(std::string(NXInAppPurchase::objectName), std::move(method),
                                     std::move(text), std::move(onDelivered));
}

// True when the purchase was kept and is no longer. A failure leaves it kept, to be delivered again.
bool Forget(const std::string& token) {
  try {
    Json::Array pending = PendingPurchases();
    if (!std::erase_if(pending,
                       [&](const Json& purchase) { return purchase["purchaseToken"] == Json(token); }))
      return false;
    KeepPending(std::move(pending));
    return true;
  } catch (const FileError& error) {
    log::Warning("A purchase that the game has taken stays in {}: {}", pendingPurchasesFile, error.what());
    return false;
  }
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

// Paid for once it is kept: a purchase that cannot be kept is not charged.
void SimulatedStore::Charge(const std::string& productId) const {
  const Json purchase = Json::Object{{"sku", productId}, {"purchaseToken", NewGuid()}};
  try {
    Json::Array pending = PendingPurchases();
    pending.push_back(purchase);
    KeepPending(std::move(pending));
  } catch (const FileError&) {
    return AnswerAsStore("purchaseFailed", productId);
  }
  if (settings.outcome == Settings::Outcome::Success) Deliver(purchase);
}

void SimulatedStore::Query() {
  try {
    for (const Json& purchase : PendingPurchases()) Deliver(purchase);
    isInventoryAvailable = true;
    AnswerAsStore("queryInventoryFinished", "success");
  } catch (const FileError&) {
    AnswerAsStore("queryInventoryFinished", "failed");
  }
}

void SimulatedStore::Deliver(const Json& purchase) const {
  std::function<void()> onDelivered;
  // No word comes back to a store that delivers once, so it keeps the purchase until what the game saved on
  // taking it is on the disk, which it looks at once a frame: a game that dies before is delivered it again.
  if (delivery == Delivery::Once) {
    onDelivered = [token = *purchase["purchaseToken"].text()] {
      const NXFileIOPrefs::HandOver saves = NXFileIOPrefs::instance().lastHandOver();
      Platform::current().plugins().EveryFrameUntil([token, saves] {
        if (!NXFileIOPrefs::instance().isOnTheDisk(saves)) return false;
        Forget(token);
        return true;
      });
    };
  }
  AnswerAsStore("purchaseCompleteJSON", purchase.Dump(), std::move(onDelivered));
}

void SimulatedStore::Consume(const std::string& token) const {
  AnswerAsStore(Forget(token) ? "purchaseConsumeSuccess" : "purchaseConsumeFailed", token);
}

}  // namespace rivetta
