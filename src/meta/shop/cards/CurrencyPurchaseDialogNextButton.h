// The last tile of the shop's first page.
#pragma once

#include "engine/scene/GameObject.h"
#include "meta/shop/cards/ShopTile.h"

namespace rivetta {

class CurrencyPurchaseDialogNextButton : public ShopTile {
 public:
  void Init() { gameObject().SetLocalScale(Vec3{1}); }
  void AnimateOut(float delay) override {
    animationIn->Init();
    ShopTile::AnimateOut(delay);
  }
};

}  // namespace rivetta
