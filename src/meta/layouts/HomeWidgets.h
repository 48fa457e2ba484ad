// The widgets that both home screens carry, ready to work. Each is added to `parent` under the name given
// here;
// `*Size` is the room that it wants.
#pragma once

#include "app/theme/Place.h"
#include "engine/core/Signal.h"

namespace rivetta {

class Button;
class ConfirmPurchasePanel;
class CurrencyPanel;
class GiftBoxDisplay;
class LivesCountDisplay;
class MoneyPickupAnimation;

inline constexpr Vec2 livesBadgeSize{210, 56};
inline constexpr Vec2 currencyPanelSize{410, 56};
inline constexpr Vec2 giftBarSize{230, 84};
inline constexpr Vec2 shopButtonSize{104, 112};

// "Lives". Its object has a `Button`, which calls `onTap`.
LivesCountDisplay& AddLivesBadge(GameObject& parent, const theme::Place& place, Action onTap);
// "Currencies", with "Coins", which opens the shop, and "Stars".
CurrencyPanel& AddCurrencyPanel(GameObject& parent, const theme::Place& place);
// "GiftBar". Call `Init` on it when the progress changes while it is shown.
GiftBoxDisplay& AddGiftBar(GameObject& parent, const theme::Place& place);
// "Shop".
Button& AddShopButton(GameObject& parent, const theme::Place& place);

// "ConfirmPurchase" and "MoneyPickup". Both start hidden, and need a parent that fills the screen.
ConfirmPurchasePanel& AddConfirmPurchasePanel(GameObject& parent);
MoneyPickupAnimation& AddMoneyPickup(GameObject& parent);

}  // namespace rivetta
