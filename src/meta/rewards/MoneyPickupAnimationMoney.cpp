/*
 * Fills one group with its caption, its style and a scatter of icons, and records the place from
 * which its flight will start. `index` and `startLocalPosition` are read later by the animation
 * that moves the group.
 */
#include "meta/rewards/MoneyPickupAnimationMoney.h"

#include <algorithm>

#include "app/helpers/NXUtil.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"

namespace rivetta {

void MoneyPickupAnimationMoney::Init(int placeInRow, Vec3 position, Style newStyle, int count) {
  Init(placeInRow, position);
  // Only coins show their number, so 10 coins read "10".
  NXUtil::ChangeText(bottomLabel, newStyle == Style::Star ? "Design Star" : std::to_string(count));
  SetStyle(newStyle);
  StylePool* icons = GetStylePool(style);
  // Without a pool for the style, the group keeps its place and caption but lays out no icons.
  if (!icons) return;
  // Half the parent's size each way: 200 by 100 gives x from -100 to 100 and y from -50 to 50. A
  // single icon sits in the centre.
  const Vec2 reach = icons->pool.parent->rect().size() / 2.0f;
  icons->pool.Clear();
  for (int i = 0; i < count; ++i) {
    icons->pool.Next(true)->SetLocalPosition(
        count == 1 ? Vec3{0} : Vec3{random::Range(-reach.x, reach.x), random::Range(-reach.y, reach.y), 0});
  }
  icons->pool.HideNotUsed();
}

void MoneyPickupAnimationMoney::Init(int placeInRow, Vec3 position) {
  index = placeInRow;
  startLocalPosition = position;
  gameObject().SetLocalPosition(position);
}

void MoneyPickupAnimationMoney::SetStyle(Style newStyle) {
  style = newStyle;
  NXUtil::SetActive(starStyle, style == Style::Star);
  NXUtil::SetActive(coinStyle, style == Style::Coin);
}

// The pointer leads into `stylePools`, so it holds only while that vector is not resized.
MoneyPickupAnimationMoney::StylePool* MoneyPickupAnimationMoney::GetStylePool(Style wanted) {
  const auto found = std::ranges::find(stylePools, wanted, &StylePool::style);
  return found == stylePools.end() ? nullptr : &*found;
}

}  // namespace rivetta
