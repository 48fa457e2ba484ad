// The card of a named offer: its name, a line for each currency, and rows of boosters beneath them.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "app/helpers/ComponentPool.h"
#include "meta/shop/PagePacking.h"
#include "meta/shop/cards/CurrencyPurchaseDialogCard.h"

namespace rivetta {

class Image;

class CurrencyPurchaseDialogBigItem : public CurrencyPurchaseDialogCard {
 public:
  // A background, and the name of the offer that it is for.
  struct NamedVisualConfig {
    Handle<Image> image;
    std::string name{};

    bool IsMatching(const OffersDB::ProductDefinition& product) const { return product.offer.name == name; }
    void SetActive(bool flag) const;
  };

  std::vector<NamedVisualConfig> visualConfigs;
  NamedVisualConfig defaulVisualConfig;
  std::vector<Handle<Label>> ribbonLabels;
  // The lines hang, centred, from its bottom-left corner.
  Handle<GameObject> infoContainer;
  // Their sizes are the slots of a currency line and of a row of boosters.
  Handle<GameObject> economyItemContainer;
  Handle<GameObject> powerupGroupItemContainer;
  ComponentPool economyItemsPool;
  ComponentPool powerupItemsPool;
  ComponentPool powerupGroupItemPool;
  // Two blocks that share their parent's height: the first as high as the currency lines.
  Handle<GameObject> economyContainer;
  Handle<GameObject> powerupContainer;
  Vec2 offset{0};
  int powerupsPerRow = 2;
  Handle<Label> priceLabel;
  Handle<CurrencyItemAnimation> clickAnimation;

  void ButtonCallback_OnBuyButtonClicked() { PlayClick(); }
  void NotifyScreenForClick() { NotifyScreen(); }

 private:
  Label* priceText() const override { return priceLabel; }
  CurrencyItemAnimation* tapAnimation() const override { return clickAnimation; }
  using Entries = std::span<const OffersDB::OfferConfig>;

  void ShowOffer(const OffersDB::OfferDefinition& offer) override;
  void ShowBackground(const OffersDB::ProductDefinition& shown) const;
  PageItemInfo Wanted(GameObject& slot, std::size_t count, int rank) const;
  void Place(GameObject& line, const PageSpace::FittingResult& slot) const;
  void CreatePowerupRows(Entries entries, const PageItemInfo& slots);
  // Answers their height in the world.
  float CreateCurrencyLines(Entries entries, const PageItemInfo& slots);
  void DivideBlocks(float currenciesHeight) const;
};

}  // namespace rivetta
