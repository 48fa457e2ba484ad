// The rectangle of a UI object, in the object's own space, whose origin is the pivot.
//
// Two anchors mark a box in the parent's rectangle, as fractions from its bottom-left corner. The size is
// that box's plus `sizeDelta`; the pivot lies `anchoredPosition` from the matching point of the box. Every
// value is right at once after any change, on inactive objects too. A parent without a rectangle counts as
// a point.
#pragma once

#include <array>

#include "engine/core/Geometry.h"
#include "engine/core/Handle.h"

namespace rivetta {

class GameObject;

class RectTransform final : public Tracked {
 public:
  explicit RectTransform(GameObject& owner);

  GameObject& gameObject() const { return owner; }

  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  Vec2 pivot() const { return pivot_; }
  Vec2 sizeDelta() const { return sizeDelta_; }
  Vec2 anchoredPosition() const;

  // Each of these keeps the other values above.
  RectTransform& SetAnchors(Vec2 min, Vec2 max);
  RectTransform& SetAnchor(Vec2 point) { return SetAnchors(point, point); }
  RectTransform& SetPivot(Vec2 pivot);
  RectTransform& SetSizeDelta(Vec2 delta);
  RectTransform& SetAnchoredPosition(Vec2 position);

  // From each anchor to the corner that belongs to it.
  Vec2 offsetMin() const { return anchoredPosition() - sizeDelta_ * pivot_; }
  Vec2 offsetMax() const { return offsetMin() + sizeDelta_; }
  RectTransform& SetOffsets(Vec2 min, Vec2 max);

  // Fills the parent, less a margin on every side.
  RectTransform& Stretch(Vec2 margin = {0, 0});

  Vec2 size() const { return size_; }
  RectTransform& SetSize(Vec2 size) { return SetSizeDelta(size - anchorSpan()); }
  Rect localRect() const { return {-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y}; }

  // Bottom-left, top-left, top-right, bottom-right.
  std::array<Vec3, 4> worldCorners() const;

 private:
  friend class GameObject;

  Rect parentRect() const;
  Vec2 anchorSpan() const { return parentRect().size() * (anchorMax_ - anchorMin_); }
  Vec2 FindAnchorPoint() const;

  // Follows a change in this rectangle's values or in its parent's.
  void Refresh();

  GameObject& owner;
  Vec2 anchorMin_{0.5f}, anchorMax_{0.5f}, pivot_{0.5f}, sizeDelta_{0};
  Vec2 anchorPoint{0};
  Vec2 size_{0};
};

}  // namespace rivetta
