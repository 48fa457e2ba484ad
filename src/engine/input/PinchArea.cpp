#include "engine/input/PinchArea.h"

#include <cmath>
#include <utility>

#include "engine/input/Handlers.h"
#include "engine/input/HitTest.h"

namespace rivetta {
namespace {

constexpr int firstFingerId = 1000;
// The fingers may leave the screen, so they can start far enough apart never to cross.
constexpr float startingReach = 2000;
// They also drift upwards, so that a pinch which ends at the width it began with is not taken for two taps.
constexpr float drift = 10;
constexpr float shareOfSpreadPerFrame = 0.3f;

void MoveTo(PointerEvent& finger, Vec2 position) {
  finger.delta = position - finger.position;
  finger.position = position;
  finger.worldPosition = PointerToWorld(position);
}

}  // namespace

void PinchArea::OnWheel(const PointerEvent& event, float notches) {
  if (!isPinching) PressFingers(event.position);
  spreadToGo += notches * spreadPerNotch;
}

// Late, so that whoever polls the fingers in its update sees them land, and sees their last move before they
// lift.
void PinchArea::LateUpdate() {
  if (!isPinching) return;
  if (spreadToGo == 0) return LiftFingers();
  const float spread = std::abs(spreadToGo) < 1 ? spreadToGo : spreadToGo * shareOfSpreadPerFrame;
  spreadToGo -= spread;
  MoveFingers(spread);
}

void PinchArea::PressFingers(Vec2 center) {
  isPinching = true;
  for (int i = 0; i < 2; ++i) {
    PointerEvent& finger = fingers[i];
    finger.pointerId = firstFingerId + i;
    finger.pointerDrag = gameObject();
    finger.position = finger.pressPosition = center + Vec2(i == 0 ? -startingReach : startingReach, 0);
    finger.worldPosition = finger.worldPressPosition = PointerToWorld(finger.position);
    handlers::Send(&gameObject(), &IPointerDownHandler::OnPointerDown, finger);
    handlers::Send(&gameObject(), &IBeginDragHandler::OnBeginDrag, finger);
  }
}

void PinchArea::MoveFingers(float spread) {
  for (int i = 0; i < 2; ++i) {
    PointerEvent& finger = fingers[i];
    MoveTo(finger, {finger.position.x + (i == 0 ? -spread : spread) / 2, finger.pressPosition.y + drift});
    handlers::Send(&gameObject(), &IDragHandler::OnDrag, finger);
  }
}

void PinchArea::LiftFingers() {
  if (!std::exchange(isPinching, false)) return;
  spreadToGo = 0;
  for (const PointerEvent& finger : fingers) {
    handlers::Send(&gameObject(), &IPointerUpHandler::OnPointerUp, finger);
    handlers::Send(&gameObject(), &IEndDragHandler::OnEndDrag, finger);
  }
}

}  // namespace rivetta
