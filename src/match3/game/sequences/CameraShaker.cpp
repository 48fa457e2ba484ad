/*
 * Sums the running shakes into one offset and one rotation each frame. ShakeOnce adds a shake with
 * a random phase for each axis; Update ages them, drops the finished ones and sets the object's
 * local position and rotation, overwriting what was there.
 */
#include "match3/game/sequences/CameraShaker.h"

#include "engine/core/Frame.h"
#include "engine/scene/GameObject.h"
#include "match3/view/AnimRandom.h"

namespace rivetta::NXMatch3 {

void CameraShaker::ShakeOnce(const GeneralSettings::CameraShakeSettings& settings) {
  const auto anyPhase = [] { return AnimRandom::Range(0.f, 2 * pi); };
  shakes.push_back({.settings = settings, .phase = {anyPhase(), anyPhase(), anyPhase()}});
}

// Two waves to an axis, at rates that never fall into step, pass for noise.
Vec3 CameraShaker::Shake::Swing() const {
  // With a fade in of 0.2 and a fade out of 0.8, strength is 0.5 at time 0.1 and again at 0.6. A
  // fade in of zero never reaches the division.
  const float strength = time < settings.fadeInTime ? time / settings.fadeInTime
                                                    : InverseLerp(duration(), settings.fadeInTime, time);
  const Vec3 angle = phase + 2 * pi * settings.roughness * time * Vec3(1, 0.83f, 0.71f);
  return (0.7f * glm::sin(angle) + 0.3f * glm::sin(1.73f * angle)) * strength * settings.magnitude;
}

void CameraShaker::Update() {
  if (shakes.empty()) return;
  for (Shake& shake : shakes) shake.time += frame::Seconds();
  // Dropped before the sums are taken, so the frame that ends the last shake writes a zero offset
  // and rotation.
  std::erase_if(shakes, [](const Shake& shake) { return shake.time >= shake.duration(); });

  Vec3 offset{0}, angles{0};
  for (const Shake& shake : shakes) {
    offset += shake.Swing() * shake.settings.posInfluence;
    angles += shake.Swing() * shake.settings.rotInfluence;
  }
  gameObject().SetLocalPosition(offset);
  gameObject().SetLocalRotation(Euler(angles));
}

}  // namespace rivetta::NXMatch3
