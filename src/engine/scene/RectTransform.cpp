/*
 * Keeps a rectangle's size and its object's local position in step with the anchors, pivot and
 * size delta. A change to one of these leads to Refresh, which moves the object, works out the
 * size and then goes down to the children's rectangles. The position itself is stored only in the
 * object.
 */
#include "engine/scene/RectTransform.h"

#include <utility>

#include "engine/scene/GameObject.h"

namespace rivetta {

RectTransform::RectTransform(GameObject& owner) : owner(owner) { anchorPoint = FindAnchorPoint(); }

Vec2 RectTransform::anchoredPosition() const { return Vec2(owner.localPosition()) - anchorPoint; }

RectTransform& RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  anchorMin_ = min;
  anchorMax_ = max;
  Refresh();
  return *this;
}

RectTransform& RectTransform::SetPivot(Vec2 pivot) {
  pivot_ = pivot;
  Refresh();
  return *this;
}

RectTransform& RectTransform::SetSizeDelta(Vec2 delta) {
  if (std::exchange(sizeDelta_, delta) != delta) Refresh();
  return *this;
}

RectTransform& RectTransform::SetAnchoredPosition(Vec2 position) {
  owner.SetLocalPosition({anchorPoint + position, owner.localPosition().z});
  return *this;
}

RectTransform& RectTransform::SetOffsets(Vec2 min, Vec2 max) {
  // The size delta is already the new one when the position is worked out: offsets of 10 and -10
  // with a pivot of 0.5 give -20, then 10 - 10 = 0.
  return SetSizeDelta(max - min).SetAnchoredPosition(min + sizeDelta_ * pivot_);
}

RectTransform& RectTransform::Stretch(Vec2 margin) {
  return SetAnchors({0, 0}, {1, 1}).SetOffsets(margin, -margin);
}

std::array<Vec3, 4> RectTransform::worldCorners() const {
  const auto corner = [this](float x, float y) {
    return owner.TransformPoint({localRect().PointAt({x, y}), 0});
  };
  return {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)};
}

Rect RectTransform::parentRect() const {
  const RectTransform* parent = owner.parent() ? owner.parent()->rectOrNull() : nullptr;
  return parent ? parent->localRect() : Rect{};
}

Vec2 RectTransform::FindAnchorPoint() const {
  return parentRect().PointAt(anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

void RectTransform::Refresh() {
  // Read against the old anchor point, so that the object can be put at the same distance from the
  // new one.
  const Vec2 position = anchoredPosition();
  const Vec2 newAnchorPoint = FindAnchorPoint();
  if (std::exchange(anchorPoint, newAnchorPoint) != newAnchorPoint) SetAnchoredPosition(position);
  // Must be set before the children refresh, as they read it through localRect.
  size_ = anchorSpan() + sizeDelta_;
  for (const GameObject& child : owner.children()) {
    if (RectTransform* rect = child.rectOrNull()) rect->Refresh();
  }
}

}  // namespace rivetta
