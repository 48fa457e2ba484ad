// The base of what stands in the shop's strip: it pops in, and is played out by the shop.
#pragma once

#include "engine/scene/Component.h"
#include "meta/currency/CurrencyItemAnimation.h"

namespace rivetta {

class ShopTile : public Component {
 public:
  Handle<CurrencyItemAnimation> animationIn;
  Handle<CurrencyItemAnimation> animationOut;

  void AnimateIn(float delay) {
    animationIn->Init();
    animationIn->Play(delay);
  }
  virtual void AnimateOut(float delay) { animationOut->Play(delay); }
  // For the caller to step.
  Routine DoAnimateIn(float delay) { return animationIn->DoPlay(delay); }
  Routine DoAnimateOut(float delay) { return animationOut->DoPlay(delay); }
};

}  // namespace rivetta
