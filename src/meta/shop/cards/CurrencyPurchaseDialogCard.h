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
  const OffersDB::ProductDefinition* product = nullptr;

  void Init(const OffersDB::ProductDefinition& shownProduct);
  void UpdatePrice();
  void OnInitialized(const InAppBackend::InitializeArguments& arguments) override;

 protected:
  // Plays the click from where it stands, and tells the shop once it has run to its end.
  void PlayClick();
  void NotifyScreen();

 private:
  virtual void ShowOffer(const OffersDB::OfferDefinition& offer) = 0;
  virtual Label* priceText() const = 0;
  virtual CurrencyItemAnimation* tapAnimation() const = 0;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace rivetta
