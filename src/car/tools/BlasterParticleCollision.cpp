/*
 * Gives the particle system a way to find obstacles, then sorts the hits that it reports by the
 * object struck. The search notes each struck object in struckObjects, and ReportByObject pairs
 * that list with the events by position. Each object then gets one call with its own events, which
 * also pushes its rigid body if it has one.
 */
#include "car/tools/BlasterParticleCollision.h"

#include <algorithm>
#include <utility>

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/GameObject.h"

namespace rivetta {

void BlasterParticleCollision::Awake() {
  auto* particles = gameObject().GetComponent<ParticleSystem>();
  if (!particles) return;
  particles->findObstacle = [this](Vec3 from, Vec3 to) -> std::optional<Vec3> {
    const auto hit = physics::Linecast(from, to, 1u << gameObject().layer);
    if (!hit) return std::nullopt;
    // Added only on a hit, so that the list stays in step with the events.
    struckObjects.emplace_back(hit->collider->gameObject());
    return hit->point;
  };
  particles->onCollision.Connect(*this, &BlasterParticleCollision::ReportByObject);
}

void BlasterParticleCollision::ReportByObject(const std::vector<ParticleCollision>& events) {
  // Emptied before reporting, so that the next batch starts again at position 0.
  const std::vector<Handle<GameObject>> struck = std::exchange(struckObjects, {});
  std::vector<GameObject*> reported;
  for (GameObject* object : struck) {
    if (std::ranges::count(reported, object) > 0) continue;
    reported.push_back(object);
    std::vector<ParticleCollision> against;
    // If A, B and A were struck, A gets events 0 and 2 in one call, and B gets event 1.
    for (std::size_t i = 0; i < struck.size(); ++i) {
      if (struck[i] == object) against.push_back(events[i]);
    }
    OnParticleCollision(*object, against);
  }
}

void BlasterParticleCollision::OnParticleCollision(GameObject& other,
                                                   std::span<const ParticleCollision> events) {
  constexpr float forcePerSpeed = 10;
  collisionEvents.assign(events.begin(), events.end());
  if (auto* body = other.GetComponent<RigidBody>()) {
    for (const ParticleCollision& event : events) body->AddForce(event.velocity * forcePerSpeed);
  }
}

}  // namespace rivetta
