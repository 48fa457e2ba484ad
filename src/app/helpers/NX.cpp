/*
 * Converts an item's position into a normalized scroll position.
 */
#include "app/helpers/NX.h"

#include "engine/ui/ScrollView.h"

namespace rivetta {

void NX::CenterVertical(ScrollView* scroll, ObjectRef item) {
  if (!scroll || !scroll->content || !item) return;
  scroll->StopMovement();
  const Rect content = scroll->content->rect().localRect();
  const float viewportHeight = scroll->viewport().rect().size().y;
  const float itemY = scroll->content->InverseTransformPoint(item->position()).y;
  // With content 1000 high from y = -1000 and a viewport of 200, an item at -400 gives 500 out of
  // 800, so 0.625.
  const float scrolled =
      InverseLerp(0, content.height - viewportHeight, itemY - content.y - viewportHeight / 2);
  scroll->SetNormalizedPosition({scroll->normalizedPosition().x, scrolled});
}

}  // namespace rivetta
