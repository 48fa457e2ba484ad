/*
 * Places and poses a tool model, picks which of its variants is seen, and passes colours and hits
 * between its user and its particle systems. The particle collisions stay in the blasters:
 * activeCollisions gathers copies of them, and ClearAllCollisionEvents empties them at the source.
 */
#include "car/tools/DrillModel.h"

#include <algorithm>

#include "app/helpers/NXUtil.h"

namespace rivetta {

void DrillModel::Show(Vec3 position, Quat rotation) {
  gameObject().SetPosition(position);
  gameObject().SetRotation(rotation);
  // An offset left from earlier use would hold the tip away from the new position.
  SetOffsetted({});
  SetActive(true);
}

void DrillModel::SetActive(bool active) { NXUtil::SetActive(this, active); }

void DrillModel::SetOffsetted(Vec3 offset) {
  if (localOffset) localOffset->SetLocalPosition(offset);
}

void DrillModel::SetPressed(bool isPressed) { NXUtil::SetActive(activeParts, isPressed); }

void DrillModel::InitWithVariant(int variantIndex) {
  for (int i = 0; const Variant& variant : variants) {
    // The counter must advance for every variant, shown or not. With three variants, index 1 shows
    // the second alone, and -1 or 3 shows none.
    NXUtil::SetActive(variant.variantTransform, i++ == variantIndex);
  }
}

void DrillModel::InitWithVariant(std::string_view variantName) {
  // Checked before anything is switched, since the loop below would hide every variant for an
  // unknown name.
  if (std::ranges::count(variants, variantName, &Variant::variantName) == 0) return InitWithVariant(0);
  for (const Variant& variant : variants) {
    NXUtil::SetActive(variant.variantTransform, variant.variantName == variantName);
  }
}

void DrillModel::SetColorToParticles(Color color) {
  for (const auto& [material, propertyName] : colorChanges) {
    if (material) material->SetColor(propertyName, color);
  }
  for (const BlasterParticleCollision* blaster : blasterParticleCollisions) {
    auto* particles = blaster ? blaster->gameObject().GetComponent<ParticleSystem>() : nullptr;
    // Both ends of the start colour range get the same value, which leaves no spread between them.
    if (particles) particles->startColorMin = particles->startColorMax = color;
  }
}

std::vector<ParticleCollision> DrillModel::activeCollisions() const {
  std::vector<ParticleCollision> events;
  for (const BlasterParticleCollision* blaster : blasterParticleCollisions) {
    if (blaster)
      events.insert(events.end(), blaster->collisionEvents.begin(), blaster->collisionEvents.end());
  }
  return events;
}

void DrillModel::ClearAllCollisionEvents() {
  for (BlasterParticleCollision* blaster : blasterParticleCollisions) {
    if (blaster) blaster->ClearCollisionEvents();
  }
}

}  // namespace rivetta
