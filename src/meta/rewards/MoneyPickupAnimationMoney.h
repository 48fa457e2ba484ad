// One group of a pickup: a scatter of stars or of coins over a caption.
#pragma once

#include <vector>

#include "app/helpers/ComponentPool.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace rivetta {

class Label;

class MoneyPickupAnimationMoney : public Component {
 public:
  enum class Style { Coin, Star };

  // The icons are scattered over the rectangle of the pool's parent.
  struct StylePool {
    Style style = Style::Coin;
    ComponentPool pool;
  };

  Handle<GameObject> starStyle;
  Handle<GameObject> coinStyle;
  std::vector<StylePool> stylePools;
  Handle<Label> bottomLabel;

  int index = 0;
  Style style = Style::Coin;
  Vec3 startLocalPosition{0};
  Vec3 startTravelScale{1};

  void Init(int placeInRow, Vec3 position, Style newStyle, int count);
  void Init(int placeInRow, Vec3 position);
  void SetStyle(Style newStyle);
  StylePool* GetStylePool(Style wanted);
};

}  // namespace rivetta
