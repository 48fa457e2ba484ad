#include "meta/wallet/Exchange.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <ranges>
#include <string>

#include "engine/core/Log.h"
#include "services/storage/NXPlayerSettings.h"
#include "services/storage/StoreTransaction.h"

namespace rivetta {

namespace {

std::string Describe(const SingleCurrencyPrice& amount) {
  return fmt::format("{} {}", amount.cost, EnumName(amount.currency));
}

}  // namespace

bool Exchange::Make() const {
  const auto isBelowZero = [](const SingleCurrencyPrice& amount) { return amount.cost < 0; };
  if ((price && isBelowZero(*price)) || std::ranges::any_of(earned, isBelowZero)) {
    log::Warning("{} is refused: an amount in it is below zero", why);
    return false;
  }
  WalletManager& wallet = NXPlayerSettings::instance().walletManager;
  if (price && !mayFallShort && !wallet.CanBuyItemWithPrice(*price)) return false;

  const StoreTransaction transaction;
  if (price) wallet.BuyItem(*price);
  for (const SingleCurrencyPrice& amount : earned) wallet.AddCurrency(amount.currency, amount.cost);
  Call(changes);
  log::Info("{}: paid {}, earned {}", why, price ? Describe(*price) : "nothing",
            earned.empty() ? "nothing"
                           : fmt::format("{}", fmt::join(earned | std::views::transform(Describe), ", ")));
  return true;
}

}  // namespace rivetta
