#include "engine/input/PressGuard.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

#include "engine/core/Frame.h"
#include "engine/input/Handlers.h"
#include "engine/input/HitTest.h"
#include "engine/input/PointerEvent.h"

namespace rivetta {
namespace {

// What a press would land on when the topmost object at its point is this one: the object that would take it,
// or else the graphic that stops it. A label or an icon is part of the button that it lies on.
GameObject* LandingOn(GameObject* hit) {
  GameObject* taker =
      handlers::FindNearest<IPointerDownHandler, IPointerUpHandler, IPointerClickHandler, IDragHandler>(hit);
  return taker ? taker : hit;
}

GameObject* LandingAt(Vec2 screenPoint) { return LandingOn(TopObjectAt(screenPoint)); }

// Where a press looks at what lies within reach of it: its point and two rings round it, about 25 units
// apart, so that a button a finger can aim at covers one of them.
std::vector<Handle<GameObject>> LandingsAround(Vec2 screenPoint) {
  constexpr int inner = 8, outer = 16;
  std::vector<Vec2> points{screenPoint};
  for (const auto& [count, radius] :
       {std::pair{inner, PressGuard::fingerReach / 2}, {outer, PressGuard::fingerReach}}) {
    for (int i = 0; i < count; ++i) {
      const float angle = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(count);
      points.push_back(screenPoint + radius * Vec2(std::cos(angle), std::sin(angle)));
    }
  }
  std::vector<Handle<GameObject>> landings;
  for (GameObject* hit : TopObjectsAt(points)) landings.emplace_back(LandingOn(hit));
  return landings;
}

}  // namespace

void PressGuard::Watch() {
  DropStale();
  for (Finger& finger : fingers) {
    GameObject* under = LandingAt(finger.point);
    if (under != finger.under.get()) {
      finger.under = under;
      finger.changedAt = frame::UnscaledTime();
      finger.changedInFrame = frame::Count();
    }
  }
}

void PressGuard::DropStale() {
  if (fingers.empty()) return;
  const float now = frame::UnscaledTime();
  const auto last = std::prev(fingers.end());
  fingers.erase(std::remove_if(fingers.begin(), last,
                               [now](const Finger& finger) { return now - finger.beganAt >= othersSeconds; }),
                last);
}

bool PressGuard::Holds(Vec2 screenPoint) const {
  return std::ranges::any_of(fingers, [&](const Finger& finger) { return finger.Holds(screenPoint); });
}

bool PressGuard::Finger::Holds(Vec2 screenPoint) const {
  if (glm::distance(screenPoint, point) > fingerReach) return false;
  // What has come to lie there since the last look came now.
  const GameObject* now = LandingAt(point);
  const bool isRecent = now != under.get() || frame::UnscaledTime() - changedAt < quietSeconds ||
                        frame::Count() - changedInFrame < quietFrames;
  const GameObject* landing = LandingAt(screenPoint);
  const bool wasAround = std::ranges::find(around, landing, &Handle<GameObject>::get) != around.end();
  return isRecent && landing != meant.get() && (landing == now || !wasAround);
}

bool PressGuard::Begin(int pointerId, Vec2 screenPoint) {
  if (Holds(screenPoint)) return true;
  // It is the last press of its pointer, which has moved on, and the last on its spot.
  DropStale();
  std::erase_if(fingers, [&](const Finger& finger) {
    return finger.pointerId == pointerId || glm::distance(screenPoint, finger.point) <= fingerReach;
  });
  if (fingers.size() == fingersKept) fingers.erase(fingers.begin());
  std::vector<Handle<GameObject>> around = LandingsAround(screenPoint);
  Handle<GameObject> landing = around.front();
  fingers.push_back({.pointerId = pointerId,
                     .point = screenPoint,
                     .beganAt = frame::UnscaledTime(),
                     .meant = landing,
                     .under = landing,
                     .around = std::move(around)});
  return false;
}

void PressGuard::Forget(int pointerId) {
  std::erase_if(fingers, [&](const Finger& finger) { return finger.pointerId == pointerId; });
}

}  // namespace rivetta
