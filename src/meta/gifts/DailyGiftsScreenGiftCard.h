// One day of the week of gifts.
#pragma once

#include <vector>

#include "app/helpers/NXUtil.h"
#include "app/helpers/VisualStyleSet.h"
#include "engine/scene/Component.h"

namespace rivetta {

// Shows one day's card; `Init` hides the listed widgets before it applies the selected style, so
// the style has the last word on what is visible.
class DailyGiftsScreenGiftCard : public Component {
 public:
  Handle<GameObject> gift;
  Handle<Label> label;
  std::vector<Handle<GameObject>> widgetsToHide;
  VisualStyleSet selectedStyle;
  Handle<AlphaGroup> canvasGroup;
  float alphaWenNotSelected = 0.85f;

  void Init(int giftIndex, float giftScale, bool isSelected) {
    NXUtil::Hide(widgetsToHide);
    // Days are counted from zero, so index 0 reads "Day 1".
    NXUtil::ChangeText(label, fmt::format("Day {}", giftIndex + 1));
    NXUtil::SetScale(gift, Vec3{giftScale});
    if (isSelected) selectedStyle.Apply();
    NXUtil::SetAlpha(canvasGroup.get(), isSelected ? 1 : alphaWenNotSelected);
  }
};

}  // namespace rivetta
