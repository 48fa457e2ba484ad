// The tiles of the shop. A card without a shop is only for show.
#pragma once

#include "engine/core/Math.h"

namespace rivetta {

class CurrencyPurchaseDialog;
class CurrencyPurchaseDialogBigItem;
class CurrencyPurchaseDialogNextButton;
class CurrencyPurchaseDialogSmallItem;
class GameObject;

inline constexpr Vec2 bigCardSize{304, 540};
inline constexpr Vec2 smallCardSize{236, 264};

CurrencyPurchaseDialogBigItem& LayOutBigCard(GameObject& object, CurrencyPurchaseDialog* shop);
CurrencyPurchaseDialogSmallItem& LayOutSmallCard(GameObject& object, CurrencyPurchaseDialog* shop);
CurrencyPurchaseDialogNextButton& LayOutNextButton(GameObject& object, CurrencyPurchaseDialog& shop);

}  // namespace rivetta
