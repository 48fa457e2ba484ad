/*
 * Animates widgets as they appear and while they idle. An Entrance records the object's position
 * and scale when enabled, then each frame turns elapsed time into one progress value, from which
 * Pose derives the look. An Idle works from its running time alone. Lay an object out before
 * calling Arrive, since whatever pose it has on enabling counts as its rest.
 */
#include "app/theme/Motion.h"

#include <cmath>

#include "engine/core/Curve.h"
#include "engine/core/Frame.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/AlphaGroup.h"

namespace rivetta::theme {
namespace {

constexpr float entranceSeconds = 0.32f;
constexpr float fadeShare = 0.45f;
constexpr float popStartScale = 0.7f;
constexpr float slideDistance = 140;
constexpr float idleSeconds = 1.6f;

Vec2 SlideOrigin(Arrival arrival) {
  switch (arrival) {
    case Arrival::FromTop: return {0, slideDistance};
    case Arrival::FromBottom: return {0, -slideDistance};
    case Arrival::FromLeft: return {-slideDistance, 0};
    case Arrival::FromRight: return {slideDistance, 0};
    default: return {0, 0};
  }
}

}  // namespace

void Entrance::OnEnable() {
  restPosition = gameObject().rect().anchoredPosition();
  restScale = gameObject().localScale();
  elapsed = 0;
  Pose(0);
}

void Entrance::Animate() {
  if (!isPlaying()) return;
  elapsed += frame::UnscaledSeconds();
  Pose(InverseLerp(delay, delay + entranceSeconds, elapsed));
}

void Entrance::OnDisable() {
  // Without this, an object hidden halfway would be recorded in its shifted pose by the next
  // OnEnable.
  if (isPlaying()) Pose(1);
}

void Entrance::Pose(float newProgress) {
  progress = newProgress;
  if (AlphaGroup* group = gameObject().GetComponent<AlphaGroup>()) group->SetAlpha(progress / fadeShare);

  // BackOut overshoots 1, so toGo dips below 0 before settling. At -0.1 a Pop has scale 1.03,
  // which is why the lerp must be unclamped.
  const float toGo = 1 - Curve::BackOut().Evaluate(progress);
  if (arrival == Arrival::Pop) {
    gameObject().SetLocalScale(restScale * LerpUnclamped(1, popStartScale, toGo));
  } else if (arrival != Arrival::Fade) {
    gameObject().rect().SetAnchoredPosition(restPosition + SlideOrigin(arrival) * toGo);
  }
}

void Idle::Animate() {
  elapsed += frame::UnscaledSeconds();
  const float swing = strength * std::sin(2 * pi * elapsed / idleSeconds);
  GameObject& object = gameObject();
  switch (idling) {
    case Idling::Pulse: object.SetLocalScale(Vec3(1 + 0.035f * swing)); break;
    case Idling::Sway: object.SetLocalRotation(Euler(0, 0, 4 * swing)); break;
    case Idling::Spin: object.SetLocalRotation(Euler(0, 0, -20 * strength * elapsed)); break;
    case Idling::Bob:
      // Adds just the change since the last frame, so the resting position needs no storing: going
      // from lift 3 to 5 moves the object by 2.
      object.SetLocalPosition(object.localPosition() + axis::up * (5 * swing - lift));
      lift = 5 * swing;
      break;
  }
}

void Arrive(GameObject& object, Arrival arrival, float delay) {
  object.GetOrAddComponent<AlphaGroup>();
  object.AddComponent<Entrance>(arrival, delay);
}

void KeepMoving(GameObject& object, Idling idling, float strength) {
  object.AddComponent<Idle>(idling, strength);
}

}  // namespace rivetta::theme
