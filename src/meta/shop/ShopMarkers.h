// Components that only mark the parts of a layout that have to do with buying.
#pragma once

#include "app/navigation/UILayer.h"
#include "engine/scene/Component.h"

namespace rivetta {

class BuyButton : public Component {};
class BuyMenuPanel : public Component {};
class CurrencyPurchaseButton : public Component {};
class CurrencyPurchaseTab : public Component {};
class CurrencyPurchaseLayer : public UILayer {};
class PurchaseLayer : public Component {};

}  // namespace rivetta
