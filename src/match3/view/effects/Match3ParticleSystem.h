// The root of a particle effect. Once started, it destroys the effect in the first frame in which none
// of its systems is alive.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace rivetta {
class ParticleSystem;
}  // namespace rivetta

namespace rivetta::NXMatch3 {

class Match3ParticleSystem final : public Component {
 public:
  bool includeHidden = false;  // also gather the systems of inactive children

  // Gathers the systems, once.
  void Init();
  void StartParticleSystems();
  const std::vector<Handle<ParticleSystem>>& GetAllParticleSystems();

 private:
  void Update() override;
  void TryAddParticleSystemFromTransform(const GameObject& object);

  std::vector<Handle<ParticleSystem>> particleSystems;
  bool started = false;
  bool initialized = false;
};

}  // namespace rivetta::NXMatch3
