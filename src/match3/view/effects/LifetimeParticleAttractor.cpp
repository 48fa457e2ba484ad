/*
 * Each frame, the particles in the last part of their life have their velocity eased toward zero
 * and their position toward the target, by a share that the pull lambda works out.
 */
#include "match3/view/effects/LifetimeParticleAttractor.h"

#include "engine/core/Frame.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"

namespace rivetta::NXMatch3 {

void LifetimeParticleAttractor::Start() { ps = gameObject().GetComponent<ParticleSystem>(); }

void LifetimeParticleAttractor::Update() {
  if (!ps || !target) return;
  const Vec3 goal = target->position();
  for (Particle& particle : ps->particles) {
    const float pullTime = minLifetimeWhenStartActing * particle.startLifetime;
    if (particle.remainingLifetime > pullTime) continue;
    // With a start lifetime of 2 and the default 0.5, pulling starts at 1 second left; at 0.25
    // left, progress is 0.75.
    const float progress = 1 - InverseLerp(0, pullTime, particle.remainingLifetime);

    const auto pull = [&](bool useCurve, const Curve& curve, float rate) {
      // This share is taken each frame from the gap still left, and without a curve it nears 1 as
      // life ends. The share below, at rate 5 and 60 frames a second, is about 0.083.
      if (useRemainingTime) return useCurve ? curve.Evaluate(progress) : progress;
      return rate * (useCurve ? curve.Evaluate(progress) : 1) * frame::Seconds();
    };
    particle.velocity =
        LerpUnclamped(particle.velocity, Vec3{0}, pull(useCurveForSpeed, curveForSpeed, velocitySpeed));
    particle.position =
        LerpUnclamped(particle.position, goal, pull(useCurveForPosition, curveForPosition, speed));
  }
}

}  // namespace rivetta::NXMatch3
