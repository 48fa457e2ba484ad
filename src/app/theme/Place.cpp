/*
 * Turns a size and margins into anchors, a centre position and a size delta, relying on the pivot
 * being the widget's centre.
 */
#include "app/theme/Place.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"

namespace rivetta::theme {

void Place::ApplyTo(GameObject& object) const {
  object.rect().SetAnchors(anchorMin, anchorMax).SetSizeDelta(sizeDelta).SetAnchoredPosition(position);
}

Place At(Vec2 anchor, Vec2 size, Vec2 margin) {
  const Vec2 inwards{anchor.x == 1 ? -1 : 1, anchor.y == 1 ? -1 : 1};
  // Top right with size {100, 40} and margin {10, 10} gives {-50 - 10, -20 - 10}, so the centre
  // lies at {-60, -30} from the corner.
  return {anchor, anchor, size * (0.5f - anchor) + margin * inwards, size};
}

Place Fill(float left, float bottom, float right, float top) {
  // Margins 10 left and 30 right shift the centre by -10 and take 40 off the width. Negative
  // margins reach outside the parent.
  return {{0, 0}, {1, 1}, {(left - right) / 2, (bottom - top) / 2}, {-left - right, -bottom - top}};
}

Place TopStrip(float height, float margin) {
  return {{0, 1}, {1, 1}, {0, -margin - height / 2}, {0, height}};
}

Place BottomStrip(float height, float margin) {
  return {{0, 0}, {1, 0}, {0, margin + height / 2}, {0, height}};
}

}  // namespace rivetta::theme
