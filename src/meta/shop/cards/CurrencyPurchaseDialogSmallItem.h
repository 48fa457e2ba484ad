// The card of an offer without a name: the amount of its first line.
#pragma once

#include "meta/shop/cards/CurrencyPurchaseDialogCard.h"
#include "meta/shop/cards/CurrencyPurchaseDialogEconomyItem.h"

namespace rivetta {

class CurrencyPurchaseDialogSmallItem : public CurrencyPurchaseDialogCard {
 public:
  Handle<CurrencyPurchaseDialogEconomyItem> amount;

 private:
  void ShowOffer(const OffersDB::OfferDefinition& offer) override {
    amount->Init(offer.config.empty() ? OffersDB::OfferConfig{} : offer.config.front());
  }
};

}  // namespace rivetta
