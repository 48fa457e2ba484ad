// What big and small cards share: a product, its price in the store, and a tap that buys it once the card has
// finished its click. A card that is only for show reads "Purchased" and ignores both taps and the store.
#pragma once

#include "meta/offers/OffersDB.h"
#include "meta/shop/cards/ShopTile.h"
#include "meta/store/InAppBackend.h"

namespace rivetta {

class CurrencyPurchaseDialog;
class Label;

class CurrencyPurchaseDialogCard : public ShopTile, public InAppBackend::Listener {
 public:
  bool onlyForShow = false;
  Handle<CurrencyPurchaseDialog> screen;
  Handle<Label> priceLabel;
  Handle<CurrencyItemAnimation> clickAnimation;
  const OffersDB::ProductDefinition* product = nullptr;

  void Init(const OffersDB::ProductDefinition& shownProduct);
  void UpdatePrice();
  void ButtonCallback_OnBuyButtonClicked();
  void OnInitialized(const InAppBackend::InitializeArguments& arguments) override;

 private:
  virtual void ShowOffer(const OffersDB::OfferDefinition& offer) = 0;
  void OnEnable() override;
  void OnDisable() override;
  void NotifyScreenForClick();
};

}  // namespace rivetta
