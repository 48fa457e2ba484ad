#include "meta/shop/cards/CurrencyPurchaseDialogEconomyItem.h"

#include "app/helpers/NXUtil.h"
#include "app/math/NXFormat.h"

namespace rivetta {

void CurrencyPurchaseDialogEconomyItem::Init(const OffersDB::OfferConfig& entry) {
  for (const NamedVisualConfig& config : visualConfigs) {
    const bool isMatching = config.currency == entry.price.currency;
    NXUtil::SetActive(config.visual, isMatching);
    if (!isMatching) continue;
    NXUtil::ChangeText(config.labels, NXFormat::FormatPrice(entry.price.cost));
    for (const Pile& pile : config.piles) {
      if (entry.price.cost >= pile.minAmount) NXUtil::SetSprite(config.icon, pile.sprite);
    }
  }
}

void CurrencyPurchaseCurrencyItem::Init(const OffersDB::OfferConfig& entry) {
  NXUtil::ChangeText(label, NXFormat::FormatPrice(entry.price.cost));
}

}  // namespace rivetta
