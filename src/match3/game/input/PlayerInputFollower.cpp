/*
 * Switches and wipes the finger's effects, which sit in two lists; switching hands each entry to a
 * shared helper, while wiping checks for null itself and skips empty handles.
 */
#include "match3/game/input/PlayerInputFollower.h"

#include "app/helpers/NXUtil.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/Trail.h"

namespace rivetta::NXMatch3 {

void PlayerInputFollower::SetActive(bool active) {
  for (ParticleSystem* system : particles) NXUtil::SetActive(system, active);
  for (Trail* trail : trails) NXUtil::SetActive(trail, active);
}

void PlayerInputFollower::Clear() {
  for (ParticleSystem* system : particles) {
    if (system) system->Clear();
  }
  for (Trail* trail : trails) {
    if (trail) trail->Clear();
  }
}

}  // namespace rivetta::NXMatch3
