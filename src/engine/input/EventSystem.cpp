/*
 * Follows each touch from press to lift, with one Press per pointer that remembers who took it.
 * Begin chooses the receivers, Drag serves them while the touch moves, and Release or Cancel sends
 * the closing events before Follow erases the Press. SendUp and SendEndDrag clear their mark
 * before they call out, so neither event is sent twice for one press.
 */
#include "engine/input/EventSystem.h"

#include <utility>

#include "engine/input/Handlers.h"
#include "engine/input/HitTest.h"
#include "engine/input/Input.h"

namespace rivetta {
namespace {

using handlers::FindNearest;
using handlers::Send;

PointerEvent EventAt(int pointerId, Vec2 position) {
  PointerEvent event;
  event.pointerId = pointerId;
  event.position = event.pressPosition = position;
  event.worldPosition = event.worldPressPosition = PointerToWorld(position);
  return event;
}

GameObject* FindPressTarget(GameObject* hit) {
  return FindNearest<IPointerDownHandler, IPointerUpHandler, IPointerClickHandler>(hit);
}

// Looks past hits that belong to the dragged object. The first other hit that leads to no drop
// handler ends the search, and so shields what lies beneath.
GameObject* FindDropTarget(const PointerEvent& event) {
  for (GameObject* hit : ObjectsAt(event.position)) {
    if (GameObject* target = FindNearest<IDropHandler>(hit)) return target;
    if (!event.pointerDrag || !hit->IsChildOf(*event.pointerDrag)) break;
  }
  return nullptr;
}

}  // namespace

// Sits on a dragged object, which may be hidden and shown again between two looks at it.
class EventSystem::HideWatch : public Component {
 public:
  bool wasHidden = false;

 protected:
  void OnDisable() override { wasHidden = true; }
};

void EventSystem::Process(Input& input) {
  guard.Watch();
  for (const Touch& touch : input.touches()) Follow(input, touch);

  if (input.wheelNotches() != 0) {
    const PointerEvent event = EventAt(Input::mouseId, input.pointerPosition());
    Send(FindNearest<IWheelHandler>(TopObjectAt(event.position)), &IWheelHandler::OnWheel, event,
         input.wheelNotches());
  }
}

bool EventSystem::HoldsPressAt(Vec2 screenPoint) const { return guard.Holds(screenPoint); }

void EventSystem::Follow(Input& input, const Touch& touch) {
  Press& press = presses[touch.pointerId];
  if (touch.phase == TouchPhase::Began) {
    press.event = EventAt(touch.pointerId, touch.position);
    Begin(input, press);
    return;
  }

  // Checked before the move, so that a hidden object gets no drag, and again after it, since a
  // handler may have hidden the object.
  DropHiddenDrag(press);
  press.event.delta = touch.delta;
  if (touch.delta != Vec2(0)) {
    press.event.position = touch.position;
    press.event.worldPosition = PointerToWorld(touch.position);
    Drag(press);
    DropHiddenDrag(press);
  }

  if (touch.phase == TouchPhase::Ended) Release(press);
  if (touch.phase == TouchPhase::Canceled) Cancel(press);
  if (!touch.isDown()) presses.erase(touch.pointerId);
}

void EventSystem::Begin(Input& input, Press& press) {
  // A press held back here leaves its receivers null, so the later steps send nothing for it.
  if (guard.Begin(press.event.pointerId, press.event.position)) return input.HoldBack(press.event.pointerId);
  GameObject* hit = TopObjectAt(press.event.position);
  press.pressed = FindPressTarget(hit);
  press.event.pointerDrag = FindNearest<IDragHandler>(hit);
  if (press.event.pointerDrag) {
    press.dragWatch = press.event.pointerDrag->GetOrAddComponent<HideWatch>();
    // The watch may be left from an earlier press, with its flag set.
    press.dragWatch->wasHidden = false;
  }
  Send(press.pressed, &IPointerDownHandler::OnPointerDown, press.event);
}

void EventSystem::Drag(Press& press) {
  const PointerEvent& event = press.event;
  if (!event.pointerDrag) return;
  if (!press.isDragging) {
    // Measured from the press, not from the last frame, so slow movement adds up: 6 across and 5
    // down is about 7.8 and no drag yet, 6 and 6 is about 8.5 and starts one.
    if (glm::distance(event.position, event.pressPosition) < dragThreshold) return;
    press.isDragging = true;
    guard.Forget(event.pointerId);
    if (press.pressed.get() != event.pointerDrag.get()) SendUp(press);
    Send(event.pointerDrag, &IBeginDragHandler::OnBeginDrag, event);
  }
  Send(event.pointerDrag, &IDragHandler::OnDrag, event);
}

// Click and drop are decided before the first handler runs, because a handler may move or hide
// things. For the same reason each receiver must still be active when its turn comes.
void EventSystem::Release(Press& press) {
  GameObject* pressed = press.pressed;
  const bool isClick =
      pressed && !press.isDragging && FindPressTarget(TopObjectAt(press.event.position)) == pressed;
  GameObject* dropTarget = press.isDragging ? FindDropTarget(press.event) : nullptr;

  SendUp(press);
  if (isClick && pressed->activeInHierarchy())
    Send(pressed, &IPointerClickHandler::OnPointerClick, press.event);
  if (dropTarget && dropTarget->activeInHierarchy()) Send(dropTarget, &IDropHandler::OnDrop, press.event);
  SendEndDrag(press);
}

void EventSystem::Cancel(Press& press) {
  SendUp(press);
  SendEndDrag(press);
}

// A drag under way is cancelled, which also clears `pressed`, so no click or drop follows. If it
// had not begun, the press stays and can still become a click.
void EventSystem::DropHiddenDrag(Press& press) {
  if (press.dragWatch && !press.dragWatch->wasHidden) return;
  if (press.isDragging) Cancel(press);
  press.event.pointerDrag = nullptr;
}

void EventSystem::SendUp(Press& press) {
  Send(std::exchange(press.pressed, nullptr), &IPointerUpHandler::OnPointerUp, press.event);
}

void EventSystem::SendEndDrag(Press& press) {
  if (std::exchange(press.isDragging, false))
    Send(press.event.pointerDrag, &IEndDragHandler::OnEndDrag, press.event);
}

}  // namespace rivetta
