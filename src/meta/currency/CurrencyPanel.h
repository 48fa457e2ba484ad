// A home screen's counters. They read the wallet when shown, after a store purchase and when told to, so the
// win screen can count them up in between.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "meta/currency/CurrencyDisplay.h"
#include "meta/store/InAppBackend.h"

namespace rivetta {

class CurrencyPanel : public Component, public InAppBackend::Listener {
 public:
  std::vector<Handle<CurrencyDisplay>> currencyDisplays;

  void Show();
  void Hide();
  void SetLabels();
  // Null when none shows it.
  CurrencyDisplay* DisplayForCurrency(CurrencyType currency) const;
  CurrencyDisplay* coinsDisplay() const { return DisplayForCurrency(CurrencyType::coins); }
  CurrencyDisplay* starsDisplay() const;

  void OnPurchase(const InAppBackend::PurchaseEventArguments&) override { SetLabels(); }

 private:
  void OnEnable() override;
};

}  // namespace rivetta
