// Destroys its object once the particles are over, or as soon as it is disabled.
#pragma once

#include "engine/scene/Component.h"

namespace rivetta {

class ParticleSystem;

class DestroyParticleSystemAfterFinish : public Component {
 public:
  // When not set, the one on its own object.
  Handle<ParticleSystem> ps;

 private:
  void Start() override;
  void Update() override;
  void OnDisable() override { DestroyOnce(); }

  void DestroyOnce();

  bool isDestroying = false;
};

}  // namespace rivetta
