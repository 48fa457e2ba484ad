/*
 * Writes an amount of currency on a card: the look that matches the entry's currency gets the text
 * and a picture to suit the amount, and the others are hidden.
 */
#include "meta/shop/cards/CurrencyPurchaseDialogEconomyItem.h"

#include "app/helpers/NXUtil.h"
#include "app/math/NXFormat.h"

namespace rivetta {

void CurrencyPurchaseDialogEconomyVisualConfig::SetLabel(std::string_view text) const {
  NXUtil::ChangeText(labels, text);
}

void CurrencyPurchaseDialogEconomyItem::NamedVisualConfig::SetLabel(std::string_view text) const {
  if (visualConfig) visualConfig->SetLabel(text);
}

void CurrencyPurchaseDialogEconomyItem::NamedVisualConfig::SetActive(bool flag) const {
  NXUtil::SetActive(visualConfig, flag);
}

void CurrencyPurchaseDialogEconomyItem::ShowAmount(std::span<const NamedVisualConfig> visualConfigs,
                                                   const OffersDB::OfferConfig& entry) {
  for (const NamedVisualConfig& config : visualConfigs) {
    const bool isMatching = config.IsMatching(entry);
    if (isMatching) {
      config.SetLabel(NXFormat::FormatPrice(entry.price.cost));
      // Later piles overwrite earlier ones, so the last one reached wins, which is why they must
      // rise: with piles from 0, 100 and 500, an amount of 250 ends on the picture for 100.
      for (const Pile& pile : config.piles) {
        if (entry.price.cost >= pile.minAmount && config.visualConfig)
          NXUtil::SetSprite(config.visualConfig->icon, pile.sprite);
      }
    }
    config.SetActive(isMatching);
  }
}

void CurrencyPurchaseCurrencyItem::Init(const OffersDB::OfferConfig& entry) {
  // Shows the amount whatever its currency.
  if (visualConfig) NXUtil::ChangeText(visualConfig->label, NXFormat::FormatPrice(entry.price.cost));
}

}  // namespace rivetta
