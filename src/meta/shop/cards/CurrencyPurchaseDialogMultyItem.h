// Holders of cards and lines.
#pragma once

#include <span>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"

namespace rivetta {

// A column or a row of slots.
class CurrencyPurchaseDialogMultyItem : public Component {
 public:
  std::vector<Handle<GameObject>> parents;

  // Centres each item in a slot, starting over when there are more items than slots.
  void Init(std::span<GameObject* const> items);
};

// A column that leaves the arranging to its `parent`.
class CurrencyPurchaseDialogColumn : public Component {
 public:
  Handle<GameObject> parent;
  Handle<RectTransform> containingRectangle;

  Vec2 GetSize() const { return containingRectangle->size(); }
  void Init(std::span<GameObject* const> items);
};

// The box round some cards in the world; of no size when there are none.
Rect WorldBoxOf(std::span<RectTransform* const> rects);

}  // namespace rivetta
