/*
 * Refreshes a group of counters from the wallet and finds the counter for a given currency.
 */
#include "meta/currency/CurrencyPanel.h"

#include <algorithm>

#include "app/config/ConfigBase.h"
#include "app/helpers/NXUtil.h"

namespace rivetta {

void CurrencyPanel::Show() { NXUtil::Show(this); }

void CurrencyPanel::Hide() { NXUtil::Hide(this); }

void CurrencyPanel::SetLabels() {
  for (CurrencyDisplay* display : currencyDisplays) display->Init(display->balance());
}

CurrencyDisplay* CurrencyPanel::DisplayForCurrency(CurrencyType currency) const {
  // Compares what a counter shows, not its currencyType, so one set to the car parts currency is
  // found under the configured type. The first match wins.
  const auto found = std::ranges::find(currencyDisplays, currency, &CurrencyDisplay::displayedCurrency);
  return found == currencyDisplays.end() ? nullptr : found->get();
}

CurrencyDisplay* CurrencyPanel::starsDisplay() const {
  return DisplayForCurrency(ConfigBase::instance().carPartsCurrencyType());
}

void CurrencyPanel::OnEnable() {
  // Done whether or not a store backend exists. Without one, the counters just get no refresh
  // after purchases.
  SetLabels();
  if (InAppBackend* backend = InAppBackend::instance()) backend->AddListener(this);
}

}  // namespace rivetta
