// What a component implements to hear from pointers. The order is down, begin-drag, drag, and on release up,
// click, drop, end-drag. An event goes to the topmost graphic under the pointer, or else to its nearest
// ancestor with an enabled handler of that kind; every such handler on that one object is called.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace rivetta {

class GameObject;

struct PointerEvent {
  int pointerId = 0;
  // In screen space.
  Vec2 position{0, 0};
  Vec2 delta{0, 0};
  Vec2 pressPosition{0, 0};
  // The same two points in the world, at z = 0.
  Vec3 worldPosition{0, 0, 0};
  Vec3 worldPressPosition{0, 0, 0};
  // The object that takes this pointer's drag, if any.
  Handle<GameObject> pointerDrag;
};

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEvent& event) = 0;
};

// Goes to the object that took the press, wherever the pointer is by then, and even if it has been hidden
// since. It comes early when another object, such as a scroll view, starts a drag with the pointer.
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEvent& event) = 0;
};

// Needs the press and the release on the same object, and no drag between them.
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEvent& event) = 0;
};

// Begin and end go to the object that has the `IDragHandler`.
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(const PointerEvent& event) = 0;
};

class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(const PointerEvent& event) = 0;
};

// Every drag that began also ends: at the release, or as soon as the dragged object is found hidden.
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(const PointerEvent& event) = 0;
};

// Goes to what lies under a dragging pointer when it is released. Where that is the dragged object itself,
// and neither it nor an ancestor takes drops, the drop falls through to what lies beneath.
class IDropHandler {
 public:
  virtual ~IDropHandler() = default;
  virtual void OnDrop(const PointerEvent& event) = 0;
};

class IWheelHandler {
 public:
  virtual ~IWheelHandler() = default;
  // Positive away from the player.
  virtual void OnWheel(const PointerEvent& event, float notches) = 0;
};

}  // namespace rivetta
