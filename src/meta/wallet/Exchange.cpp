#include "meta/wallet/Exchange.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <ranges>
#include <string>

#include "app/dialogs/Dialog.h"
#include "engine/core/Log.h"
#include "services/storage/NXPlayerSettings.h"
#include "services/storage/StoreTransaction.h"

namespace rivetta {

namespace {

std::string Describe(const SingleCurrencyPrice& amount) {
  return fmt::format("{} {}", amount.cost, EnumName(amount.currency));
}

WalletManager& Wallet() { return NXPlayerSettings::instance().walletManager; }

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
  log::Info("{}: paid {}, earned {}", why, price ? Describe(*price) : "nothing",
            earned.empty() ? "nothing"
                           : fmt::format("{}", fmt::join(earned | std::views::transform(Describe), ", ")));
  return true;
}

}  // namespace rivetta
