/*
 * Works out which currency a counter stands for, reads its balance from the wallet and writes
 * counts to the label. DisplayCount shows whatever number it is given, so the label can differ
 * from the wallet.
 */
#include "meta/currency/CurrencyDisplay.h"

#include "app/config/ConfigBase.h"
#include "app/helpers/NXUtil.h"
#include "services/storage/NXPlayerSettings.h"

namespace rivetta {

// The flag overrides currencyType, and the config is asked on each call rather than once.
CurrencyType CurrencyDisplay::displayedCurrency() const {
  return displayCarPartsCurrency ? ConfigBase::instance().carPartsCurrencyType() : currencyType;
}

int64_t CurrencyDisplay::balance() const {
  return NXPlayerSettings::instance().walletManager.CurrencyCount(displayedCurrency());
}

void CurrencyDisplay::Init(int64_t count) {
  particleCreator.DestroyCreatedObjects();
  DisplayCount(count);
}

void CurrencyDisplay::DisplayCount(int64_t count) { NXUtil::ChangeText(countLabel, count); }

}  // namespace rivetta
