/*
 * Changes the balances inside the player model and then calls the owner's save callback. Adding
 * and setting share StoreCapped, and Balance finds the field for a currency. Sums are made in 64
 * bits and cut to the 32-bit range before they are stored, so a large amount cannot wrap around.
 */
#include "meta/wallet/WalletManager.h"

#include <algorithm>
#include <limits>

#include "app/config/ConfigBase.h"
#include "engine/core/Signal.h"
#include "messages/save/PlayerModel.h"

namespace rivetta {
namespace {

// Relies on coins being the first enumerator and ruby the last: one added after ruby would count
// as unknown.
bool IsKnown(CurrencyType type) { return type >= CurrencyType::coins && type <= CurrencyType::ruby; }

int32_t Saturated(int64_t value) {
  using Limits = std::numeric_limits<int32_t>;
  return static_cast<int32_t>(std::clamp<int64_t>(value, Limits::min(), Limits::max()));
}

}  // namespace

void WalletManager::DoOnSave() const { Call(onSave); }

int WalletManager::MaxCurrencyCount(CurrencyType type) {
  const ConfigBase& config = ConfigBase::instance();
  switch (type) {
    case CurrencyType::coins: return config.coinsCap;
    case CurrencyType::nxdollars: return config.nxDollarsCap;
    case CurrencyType::diamonds: return config.tokensCap;
    case CurrencyType::ruby: return config.nxRubyCap;
  }
  return 0;
}

void WalletManager::AddCurrency(CurrencyType type, int ammount) {
  StoreCapped(type, CurrencyCount(type) + ammount);
}

void WalletManager::SetCurrency(CurrencyType type, int ammount) { StoreCapped(type, ammount); }

void WalletManager::BuyItem(int price, CurrencyType currencyType) {
  if (!IsKnown(currencyType)) return;
  // A price below zero would raise the balance: never past its cap.
  const int32_t paid = std::max(0, Saturated(CurrencyCount(currencyType) - price));
  // With 20 held, a price of 30 leaves 0. With a cap of 100 and a price of -50, 80 held becomes
  // 100, not 130, while 120 held stays 120 because a balance already over the cap is not cut.
  Balance(currencyType) =
      price < 0 ? std::max(Balance(currencyType), std::min(paid, MaxCurrencyCount(currencyType))) : paid;
  DoOnSave();
}

SingleCurrencyPrice WalletManager::GetMissingAmmount(const SingleCurrencyPrice& price) const {
  return {Saturated(price.cost - CurrencyCount(price.currency)), price.currency};
}

int32_t& WalletManager::Balance(CurrencyType type) const {
  switch (type) {
    case CurrencyType::coins: return model->coins;
    case CurrencyType::diamonds: return model->diamonds;
    case CurrencyType::ruby: return model->ruby;
    // Serves nxdollars and also any unknown value, which is why BuyItem and StoreCapped ask
    // IsKnown before they write.
    default: return model->norvaleDollars;
  }
}

void WalletManager::StoreCapped(CurrencyType type, int64_t balance) {
  // An unknown currency changes no balance, but the save callback still runs.
  if (IsKnown(type)) Balance(type) = std::min(MaxCurrencyCount(type), Saturated(balance));
  DoOnSave();
}

}  // namespace rivetta
