/*
 * Sets the emission flag of one system, or of a whole tree of them, depth first.
 */
#include "app/helpers/ParticleSystemHelper.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"

namespace rivetta::ParticleSystemHelper {

void SetEmmisionActive(ParticleSystem* ps, bool active) {
  if (ps) ps->isEmissionEnabled = active;
}

void SetEmmisionActiveRecursive(ParticleSystem* ps, bool active) {
  // This check also ends the recursion, which passes on whatever system it finds on a child.
  if (!ps) return;
  SetEmmisionActive(ps, active);
  for (const GameObject& child : ps->gameObject().children()) {
    SetEmmisionActiveRecursive(child.GetComponent<ParticleSystem>(), active);
  }
}

}  // namespace rivetta::ParticleSystemHelper
