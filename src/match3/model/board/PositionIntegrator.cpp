#include "match3/model/board/PositionIntegrator.h"

namespace rivetta::NXMatch3 {

void PositionIntegrator::Update(float deltaTime, float dampingFactor, float stiffness) {
  constexpr float step = 1.0f / 60;
  for (time += deltaTime; time >= step; time -= step) {
    const Vec3 velocity = currentPosition - prevPosition;
    prevPosition = currentPosition;
    const Vec3 free = currentPosition + velocity * (1 - dampingFactor) + acceleration * step * step;
    // The pull back grows with the square of the displacement.
    currentPosition = free - free * (glm::length(free) * stiffness * 0.5f);
  }
}

}  // namespace rivetta::NXMatch3
