// The card of an offer without a name: the amount of its first line.
#pragma once

#include <vector>

#include "meta/shop/cards/CurrencyPurchaseDialogCard.h"
#include "meta/shop/cards/CurrencyPurchaseDialogEconomyItem.h"

namespace rivetta {

class CurrencyPurchaseDialogSmallItem : public CurrencyPurchaseDialogCard {
 public:
  // One look for each currency.
  std::vector<CurrencyPurchaseDialogEconomyItem::NamedVisualConfig> visualConfigs;

  void ButtonCallback_OnBuyButtonPressed() { ButtonCallback_OnBuyButtonClicked(); }

 private:
  void ShowOffer(const OffersDB::OfferDefinition& offer) override {
    CurrencyPurchaseDialogEconomyItem::ShowAmount(
        visualConfigs, offer.config.empty() ? OffersDB::OfferConfig{} : offer.config.front());
  }
};

}  // namespace rivetta
