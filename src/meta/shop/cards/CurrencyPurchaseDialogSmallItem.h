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
  Handle<Label> label;  // the price
  Handle<CurrencyItemAnimation> animationClick;

  void ButtonCallback_OnBuyButtonPressed() { PlayClick(); }
  void NotifyScreenButtonPress() { NotifyScreen(); }

 private:
  Label* priceText() const override { return label; }
  CurrencyItemAnimation* tapAnimation() const override { return animationClick; }
  void ShowOffer(const OffersDB::OfferDefinition& offer) override {
    CurrencyPurchaseDialogEconomyItem::ShowAmount(
        visualConfigs, offer.config.empty() ? OffersDB::OfferConfig{} : offer.config.front());
  }
};

}  // namespace rivetta
