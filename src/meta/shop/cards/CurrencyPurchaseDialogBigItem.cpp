/*
 * Fills the card of a named offer. ShowOffer splits the entries into currencies and boosters and
 * packs both as one stack going down, currencies first and boosters by the row. Pooled lines are
 * then placed in those slots. DivideBlocks comes last because it shares out the parent's height by
 * the measured height of the finished currency lines.
 */
#include "meta/shop/cards/CurrencyPurchaseDialogBigItem.h"

#include <algorithm>
#include <limits>

#include "app/helpers/NXUtil.h"
#include "app/helpers/UIUtil.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "meta/shop/cards/CurrencyPurchaseDialogEconomyItem.h"
#include "meta/shop/cards/CurrencyPurchaseDialogMultyItem.h"
#include "meta/shop/cards/CurrencyPurchaseDialogPowerupItem.h"

namespace rivetta {

void CurrencyPurchaseDialogBigItem::ShowOffer(const OffersDB::OfferDefinition& offer) {
  NXUtil::ChangeText(ribbonLabels, offer.name);
  // Reads `product`, not `offer`, so the card's Init must store the product before it calls this.
  ShowBackground(*product);

  std::vector<OffersDB::OfferConfig> currencies, powerups;
  for (const auto& entry : offer.config) (entry.usePrice ? currencies : powerups).push_back(entry);
  PageItemInfo lines = Wanted(*economyItemContainer, currencies.size(), 0);
  // Rounded up, so 3 boosters at 2 a row want (3 + 2 - 1) / 2 = 2 rows; powerupsPerRow must be
  // above zero.
  PageItemInfo rows =
      Wanted(*powerupGroupItemContainer, (powerups.size() + powerupsPerRow - 1) / powerupsPerRow, 1);
  PageConfig{}.Pack({&lines, &rows});

  for (ComponentPool* pool : {&economyItemsPool, &powerupGroupItemPool, &powerupItemsPool}) {
    pool->Clear();
    pool->HideNotUsed();
  }
  CreatePowerupRows(powerups, rows);
  DivideBlocks(CreateCurrencyLines(currencies, lines));
}

void CurrencyPurchaseDialogBigItem::NamedVisualConfig::SetActive(bool flag) const {
  NXUtil::SetActive(image, flag);
}

void CurrencyPurchaseDialogBigItem::ShowBackground(const OffersDB::ProductDefinition& shown) const {
  bool isAnyMatching = false;
  for (const NamedVisualConfig& config : visualConfigs) {
    const bool isMatching = config.IsMatching(shown);
    config.SetActive(isMatching);
    isAnyMatching |= isMatching;
  }
  // Set once, so that what runs on it is not started over.
  defaulVisualConfig.SetActive(!isAnyMatching);
}

PageItemInfo CurrencyPurchaseDialogBigItem::Wanted(GameObject& slot, std::size_t count, int rank) const {
  const Vec2 area{infoContainer->rect().size().x, std::numeric_limits<float>::infinity()};
  return {slot.rect().size(),
          static_cast<int>(count),
          rank,
          {.size = area, .offset = offset, .direction = {0, -1}}};
}

void CurrencyPurchaseDialogBigItem::Place(GameObject& line, const PageSpace::FittingResult& slot) const {
  NXUtil::UIUtil::PositionRectInsideRect(infoContainer->rect(), line.rect(), slot.position);
  // Keeps x and y but brings the line to its parent's depth.
  line.SetLocalPosition({Vec2(line.localPosition()), 0});
}

void CurrencyPurchaseDialogBigItem::CreatePowerupRows(Entries entries, const PageItemInfo& slots) {
  auto entry = entries.begin();
  for (const auto& slot : slots.results) {
    std::vector<GameObject*> lines;
    // The entry carries on from row to row, so the last row may be only part full.
    for (; entry != entries.end() && std::ssize(lines) < powerupsPerRow; ++entry) {
      auto& line = *powerupItemsPool.Next<CurrencyPurchaseDialogPowerupItem>(true);
      line.Init(*entry);
      lines.push_back(&line.gameObject());
    }
    auto& row = *powerupGroupItemPool.Next<CurrencyPurchaseDialogMultyItem>(true);
    row.Init(lines);
    Place(row.gameObject(), slot);
  }
}

float CurrencyPurchaseDialogBigItem::CreateCurrencyLines(Entries entries, const PageItemInfo& slots) {
  std::vector<RectTransform*> lines;
  for (const auto& slot : slots.results) {
    auto& line = *economyItemsPool.Next<CurrencyPurchaseDialogEconomyItem>(true);
    line.Init(entries[lines.size()]);
    Place(line.gameObject(), slot);
    lines.push_back(&line.gameObject().rect());
  }
  return WorldBoxOf(lines).height;
}

void CurrencyPurchaseDialogBigItem::DivideBlocks(float currenciesHeight) const {
  const float wholeHeight = NXUtil::UIUtil::GetWorldDimensions(economyContainer->parent()->rect()).y;
  const float divide = wholeHeight > 0 ? 1 - currenciesHeight / wholeHeight : 1;
  economyContainer->rect().SetAnchors({0, divide}, {1, 1}).SetOffsets({0, 0}, {0, 0});
  powerupContainer->rect().SetAnchors({0, 0}, {1, divide}).SetOffsets({0, 0}, {0, 0});
}

}  // namespace rivetta
