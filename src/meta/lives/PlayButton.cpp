/*
 * On a click, draws an amount from the configured range, cuts it to a whole number and adds it to
 * the wallet.
 */
#include "meta/lives/PlayButton.h"

#include "engine/core/Random.h"
#include "services/storage/NXPlayerSettings.h"

namespace rivetta {

void PlayButton::OnClick() {
  const int amount = TruncateToInt(random::Range(coins.min, coins.max));
  NXPlayerSettings::instance().walletManager.AddCurrency(CurrencyType::coins, amount);
}

}  // namespace rivetta
