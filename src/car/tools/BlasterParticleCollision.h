// Beside a tool's particle system: stops its particles at the colliders of its own layer, remembers the
// latest hits, and pushes whatever loose thing they strike.
#pragma once

#include <span>
#include <vector>

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Component.h"

namespace rivetta {

class BlasterParticleCollision : public Component {
 public:
  std::vector<ParticleCollision> collisionEvents;

  bool HasCollisionEvents() const { return !collisionEvents.empty(); }
  void ClearCollisionEvents() { collisionEvents.clear(); }

  // Replaces the hits of the report before.
  void OnParticleCollision(GameObject& other, std::span<const ParticleCollision> events);

 private:
  void Awake() override;

  void ReportByObject(const std::vector<ParticleCollision>& events);

  std::vector<Handle<GameObject>> struckObjects;  // one for each hit that is yet to be reported
};

}  // namespace rivetta
