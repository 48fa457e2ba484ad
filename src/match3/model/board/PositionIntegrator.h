// The spring behind a cell's touch displacement. It runs in fixed steps of 1/60 s and carries the
// unspent time over, so it behaves alike at every frame rate.
#pragma once

#include "engine/core/Math.h"

namespace rivetta::NXMatch3 {

struct PositionIntegrator {
  Vec3 currentPosition{0};
  Vec3 prevPosition{0};
  Vec3 acceleration{0};
  float time = 0;

  void SetPosition(Vec3 position) { currentPosition = prevPosition = position; }
  void ResetAcceleration() { acceleration = Vec3{0}; }
  void Update(float deltaTime, float dampingFactor, float stiffness);
};

}  // namespace rivetta::NXMatch3
