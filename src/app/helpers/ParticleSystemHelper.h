// Switches the emission of particle systems. Null is ignored.
#pragma once

namespace rivetta {

class ParticleSystem;

namespace ParticleSystemHelper {

void SetEmmisionActive(ParticleSystem* ps, bool active);
// Also of the systems on its children, and on theirs. A child without one ends its branch.
void SetEmmisionActiveRecursive(ParticleSystem* ps, bool active);

}  // namespace ParticleSystemHelper
}  // namespace rivetta
