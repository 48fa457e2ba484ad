// Moves `content` about inside its own rectangle by drag or wheel. The content coasts after a flick, gives
// when it is pulled past an end and springs back. Content that is smaller than the view rests where its pivot
// says. Add a `ClipMask` to hide what reaches out, and a `Graphic` to catch drags that begin between the
// items.
#pragma once

#include <optional>

#include "engine/core/Geometry.h"
#include "engine/core/Handle.h"
#include "engine/input/PointerEvent.h"
#include "engine/ui/Control.h"

namespace rivetta {

class ScrollView : public Control,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IWheelHandler {
 public:
  // A child with a rectangle.
  Handle<GameObject> content;
  bool horizontal = true;
  bool vertical = true;

  GameObject& viewport() const { return gameObject(); }

  // (0, 0) shows the content's bottom left corner and (1, 1) its top right one.
  Vec2 normalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);

  // In the view's units a second.
  Vec2 velocity() const { return velocity_; }
  void StopMovement() { velocity_ = {0, 0}; }
  bool isDragging() const { return draggingPointer.has_value(); }

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(const PointerEvent& event, float notches) override;

 protected:
  void LateUpdate() override;
  void OnDisable() override;

 private:
  // Where the content's object may stand.
  Rect Travel() const;
  Vec2 offset() const;
  void SetOffset(Vec2 offset);
  Vec2 freeAxes() const { return {horizontal ? 1 : 0, vertical ? 1 : 0}; }
  void Coast(float seconds);

  Vec2 velocity_{0, 0};
  std::optional<int> draggingPointer;
  Vec2 grabOffset{0, 0};  // from the pointer to the content
  Vec2 lastOffset{0, 0};
};

}  // namespace rivetta
