/*
 * Copies a hidden template, places the copy, then shows and plays it. Each copy is remembered
 * until all are destroyed together.
 */
#include "meta/currency/UINXParticleCreator.h"

#include <algorithm>
#include <utility>

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"

namespace rivetta {

const UINXParticleCreator::ParticleSettings* UINXParticleCreator::GetSettings(std::string_view name) const {
  // The first entry wins when names repeat. The pointer returned leads into settings, so changing
  // that list can invalidate it.
  const auto found = std::ranges::find(settings, name, &ParticleSettings::name);
  return found == settings.end() ? nullptr : &*found;
}

GameObject& UINXParticleCreator::Create(const GameObject& particleTemplate) {
  return *createdObjects.emplace_back(particleTemplate.Instantiate(nullptr, false));
}

void UINXParticleCreator::CreateAndRunParticles(std::string_view name, const GameObject* origin) {
  if (const ParticleSettings* entry = GetSettings(name)) {
    CreateAndRunParticles(entry->particleTemplate, entry->parent, origin, entry->keepTransform);
  }
}

void UINXParticleCreator::CreateAndRunParticles(const GameObject* particleTemplate, GameObject* parent,
                                                const GameObject* origin, bool keepTransform) {
  if (!particleTemplate) return;
  GameObject& copy = Create(*particleTemplate);
  // The parent comes first because the local values below are relative to it.
  copy.SetParent(parent);
  copy.SetLocalPosition(Vec3{0});
  copy.SetLocalScale(Vec3{1});
  copy.SetLocalRotation(noRotation);
  // Restores the template's world position and rotation over the reset. The local scale stays 1.
  if (keepTransform) {
    copy.SetPosition(particleTemplate->position());
    copy.SetRotation(particleTemplate->rotation());
  }
  // Comes after keepTransform, so an origin overrides the template's position but leaves its
  // rotation.
  if (origin) copy.SetPosition(origin->position());
  // Shown only once placed, so the effect never appears at the wrong spot.
  copy.SetActive(true);
  if (auto* system = copy.GetComponent<ParticleSystem>()) system->Play();
}

void UINXParticleCreator::DestroyCreatedObjects() {
  // Empties the member before destroying, so the loop walks its own list and no destroyed copy
  // stays remembered.
  for (GameObject* copy : std::exchange(createdObjects, {})) Destroy(copy);
}

}  // namespace rivetta
