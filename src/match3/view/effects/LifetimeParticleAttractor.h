// Pulls the particles of the system on its object toward a target, in the last part of their life.
// The system must simulate in world space.
#pragma once

#include "engine/core/Curve.h"
#include "engine/data/Fields.h"
#include "engine/scene/Component.h"

namespace rivetta {
class ParticleSystem;
}  // namespace rivetta

namespace rivetta::NXMatch3 {

class LifetimeParticleAttractor final : public Component {
 public:
  Handle<GameObject> target;
  float speed = 5;
  float velocitySpeed = 5;
  float minLifetimeWhenStartActing = 0.5f;  // the fraction of its life that a particle has left
  bool useRemainingTime = false;            // pull by how far that part has run, not per second
  bool useCurveForSpeed = false;
  Curve curveForSpeed;
  bool useCurveForPosition = false;
  Curve curveForPosition;

 private:
  void Start() override;
  void Update() override;

  Handle<ParticleSystem> ps;
};

}  // namespace rivetta::NXMatch3
