/*
 * Moves cards and lines under the holders that position them, and measures the box around them.
 */
#include "meta/shop/cards/CurrencyPurchaseDialogMultyItem.h"

#include "app/helpers/UIUtil.h"
#include "engine/scene/GameObject.h"

namespace rivetta {

void CurrencyPurchaseDialogMultyItem::Init(std::span<GameObject* const> items) {
  // With 2 slots, items 0 to 4 go to slots 0, 1, 0, 1 and 0. Without slots the loop is skipped,
  // which keeps the remainder from dividing by zero.
  for (std::size_t i = 0; i < items.size() && !parents.empty(); ++i) {
    items[i]->SetParent(parents[i % parents.size()], Keep::WorldPlacement);
    items[i]->SetLocalPosition(Vec3{0});
    items[i]->rect().SetAnchoredPosition({0, 0});
  }
}

void CurrencyPurchaseDialogColumn::Init(std::span<GameObject* const> items) {
  for (GameObject* item : items) item->SetParent(parent, Keep::WorldPlacement);
}

Rect WorldBoxOf(std::span<RectTransform* const> rects) {
  if (rects.empty()) return {};
  const auto [min, max] = NXUtil::UIUtil::GetAABB(rects);
  return Rect::Between(min, max);
}

}  // namespace rivetta
