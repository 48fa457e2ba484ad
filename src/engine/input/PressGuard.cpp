#include "engine/input/PressGuard.h"

#include "engine/core/Frame.h"
#include "engine/input/Handlers.h"
#include "engine/input/HitTest.h"
#include "engine/input/PointerEvent.h"

namespace rivetta {
namespace {

// What a press at the point would land on: the object that would take it, or else the graphic that stops it.
// A label or an icon is part of the button that it lies on.
GameObject* LandingAt(Vec2 screenPoint) {
  GameObject* hit = TopObjectAt(screenPoint);
  GameObject* taker =
      handlers::FindNearest<IPointerDownHandler, IPointerUpHandler, IPointerClickHandler, IDragHandler>(hit);
  return taker ? taker : hit;
}

}  // namespace

void PressGuard::Watch() {
  if (!finger) return;
  GameObject* under = LandingAt(finger->point);
  if (under != finger->under.get()) {
    finger->under = under;
    finger->changedAt = frame::UnscaledTime();
    finger->changedInFrame = frame::Count();
  }
}

bool PressGuard::Holds(Vec2 screenPoint) const {
  if (!finger || glm::distance(screenPoint, finger->point) > fingerReach) return false;
  // What has come to lie there since the last look came now.
  const GameObject* under = LandingAt(finger->point);
  const bool isNew = under != finger->under.get();
  const bool isRecent = isNew || frame::UnscaledTime() - finger->changedAt < quietSeconds ||
                        frame::Count() - finger->changedInFrame < quietFrames;
  const GameObject* landing = LandingAt(screenPoint);
  return isRecent && landing != finger->meant.get() && landing == under;
}

bool PressGuard::Begin(Vec2 screenPoint) {
  if (Holds(screenPoint)) return true;
  GameObject* landing = LandingAt(screenPoint);
  finger = Finger{.point = screenPoint, .meant = landing, .under = landing};
  return false;
}

}  // namespace rivetta
