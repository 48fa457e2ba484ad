/*
 * Polls the particles each frame and destroys the object through one guarded method, whether they
 * end first or the component is disabled first.
 */
#include "app/components/DestroyParticleSystemAfterFinish.h"

#include <utility>

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"

namespace rivetta {

void DestroyParticleSystemAfterFinish::Start() {
  if (!ps) ps = gameObject().GetComponent<ParticleSystem>();
}

void DestroyParticleSystemAfterFinish::Update() {
  if (ps && !ps->IsAlive()) DestroyOnce();
}

void DestroyParticleSystemAfterFinish::DestroyOnce() {
  // The flag is set before the destruction, so a second call, such as from an `OnDisable` that
  // follows, does nothing.
  if (!std::exchange(isDestroying, true)) Destroy(gameObject());
}

}  // namespace rivetta
