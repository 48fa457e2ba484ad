/*
 * Fills one gift tile by picking the first style whose kind matches the gift, applying it and
 * writing the quantity on that style's label.
 */
#include "meta/gifts/GiftBoxScreenGiftItem.h"

#include <algorithm>

#include "app/helpers/NXUtil.h"
#include "engine/core/Log.h"
#include "meta/pregame/DisplaySprite.h"

namespace rivetta {

void GiftBoxScreenGiftItem::GiftTypeStyle::Apply() const {
  style.Apply();
  ShowDisplaySprite(imageRepresentation, chipTypeUsedForRepresentation);
}

void GiftBoxScreenGiftItem::Init(const Gift& gift) {
  NXUtil::Hide(widgetsToHide);
  NXUtil::Show(this);
  const GiftTypeStyle* style = GetApplicableStyle(gift);
  // The tile is already shown with its listed widgets hidden, and stays that way when no style
  // matches.
  if (!style) return log::Error("NO APPLICABLE STYLE!!!");
  style->Apply();
  NXUtil::ChangeText(style->label, gift.giftType == GiftType::Energy ? fmt::format("{}hr", gift.hours)
                                                                     : std::to_string(gift.amount));
}

const GiftBoxScreenGiftItem::GiftTypeStyle* GiftBoxScreenGiftItem::GetApplicableStyle(
    const Gift& gift) const {
  const auto found =
      std::ranges::find_if(giftStyles, [&](const auto& style) { return style.isApplicable(gift); });
  // Points into `giftStyles`, so it is good only until that vector changes.
  return found == giftStyles.end() ? nullptr : &*found;
}

}  // namespace rivetta
