/*
 * Gathers the particle systems under its object on first need and keeps that list, so systems
 * added later are not watched.
 */
#include "match3/view/effects/Match3ParticleSystem.h"

#include <algorithm>
#include <utility>

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"

namespace rivetta::NXMatch3 {

void Match3ParticleSystem::Init() {
  if (!std::exchange(initialized, true)) TryAddParticleSystemFromTransform(gameObject());
}

void Match3ParticleSystem::StartParticleSystems() {
  Init();
  // Until this is set, Update leaves the effect alone, even if nothing in it is alive yet.
  started = true;
}

const std::vector<Handle<ParticleSystem>>& Match3ParticleSystem::GetAllParticleSystems() {
  Init();
  return particleSystems;
}

void Match3ParticleSystem::TryAddParticleSystemFromTransform(const GameObject& object) {
  if (auto* system = object.GetComponent<ParticleSystem>()) particleSystems.emplace_back(system);
  for (const GameObject& child : object.children()) {
    // A skipped child takes its whole branch with it, active grandchildren included. The root's
    // own state is not checked, so an effect can be gathered while hidden.
    if (includeHidden || child.activeSelf()) TryAddParticleSystemFromTransform(child);
  }
}

void Match3ParticleSystem::Update() {
  const auto isAlive = [](const ParticleSystem* system) { return system && system->IsAlive(); };
  // none_of is true for an empty list, so a started effect without systems goes at its first
  // update.
  if (started && std::ranges::none_of(particleSystems, isAlive)) Destroy(gameObject());
}

}  // namespace rivetta::NXMatch3
