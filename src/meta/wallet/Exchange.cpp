#include "meta/wallet/Exchange.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "app/dialogs/Dialog.h"
#include "app/singletons/PerRun.h"
#include "engine/core/Log.h"
#include "services/storage/NXPlayerSettings.h"
#include "services/storage/StoreTransaction.h"

namespace rivetta {

namespace {

std::string Describe(const SingleCurrencyPrice& amount) {
  return fmt::format("{} {}", amount.cost, EnumName(amount.currency));
}

WalletManager& Wallet() { return NXPlayerSettings::instance().walletManager; }

// The exchanges being made, the outermost first, and what those inside it paid and earned: one made inside
// another is a part of it, which the outermost logs as one once all of it is saved.
struct MadeNow {
  int depth = 0;
  std::vector<std::string> whys;
  std::vector<std::string> paid;
  std::vector<std::string> earned;
};
PerRun<MadeNow> madeNow;

class Making {
 public:
  explicit Making(const Exchange& exchange) : isOutermost(madeNow->depth++ == 0) {
    if (isOutermost) *madeNow = {.depth = 1};
    if (std::ranges::find(madeNow->whys, exchange.why) == madeNow->whys.end())
      madeNow->whys.emplace_back(exchange.why);
    if (exchange.price) madeNow->paid.push_back(Describe(*exchange.price));
    std::ranges::transform(exchange.earned, std::back_inserter(madeNow->earned), Describe);
  }
  ~Making() { --madeNow->depth; }
  Making(const Making&) = delete;
  Making& operator=(const Making&) = delete;

  const bool isOutermost;
};

std::string Listed(const std::vector<std::string>& amounts) {
  return amounts.empty() ? "nothing" : fmt::format("{}", fmt::join(amounts, ", "));
}

void TellThePlayer() {
  if (Dialog* dialog = Dialog::instance())
    dialog->Show("This could not be saved, so nothing has changed", "OK");
}

}  // namespace

bool Exchange::isAffordable() const { return !price || Wallet().CanBuyItemWithPrice(*price); }

bool Exchange::Make() const {
  const auto isBelowZero = [](const SingleCurrencyPrice& amount) { return amount.cost < 0; };
  if ((price && isBelowZero(*price)) || std::ranges::any_of(earned, isBelowZero)) {
    log::Warning("{} is refused: an amount in it is below zero", why);
    return false;
  }
  if (!mayFallShort && !isAffordable()) return false;

  // An exchange inside another is a part of it, which fails with it.
  const bool isOutermost = !StoreTransaction::isOpen();
  const Making making(*this);
  StoreTransaction transaction;
  try {
    if (price) Wallet().BuyItem(*price);
    for (const SingleCurrencyPrice& amount : earned) Wallet().AddCurrency(amount.currency, amount.cost);
    Call(changes);
  } catch (const std::exception& error) {
    if (!isOutermost) throw;
    transaction.Abandon();
    log::Warning("{} is not made, and nothing of it is kept: {}", why, error.what());
    TellThePlayer();
    return false;
  }
  if (!transaction.End()) {
    log::Warning("{} is not made: its saves are dropped, and nothing of it is kept", why);
    TellThePlayer();
    return false;
  }
  // Joined to an outer one, it is not saved yet.
  if (!making.isOutermost) return true;
  const MadeNow& made = *madeNow;
  const std::span joined = std::span(made.whys).subspan(1);
  log::Info("{}{}: paid {}, earned {}", why,
            joined.empty() ? "" : fmt::format(" (with {})", fmt::join(joined, ", ")), Listed(made.paid),
            Listed(made.earned));
  return true;
}

}  // namespace rivetta
