/*
 * Reads the coin count from the wallet on each call and writes it to a label as formatted text,
 * keeping no copy that could go stale.
 */
#include "meta/currency/CurrencyCountLabel.h"

#include "app/helpers/NXUtil.h"
#include "app/math/NXFormat.h"
#include "services/storage/NXPlayerSettings.h"

namespace rivetta {

void CurrencyCountLabel::Reinit() { ShowBalance(coinsLabel); }

void CurrencyCountLabel::ShowBalance(Label* label) {
  const int64_t coins = NXPlayerSettings::instance().walletManager.CurrencyCount(CurrencyType::coins);
  NXUtil::ChangeText(label, NXFormat::FormatPrice(coins));
}

}  // namespace rivetta
