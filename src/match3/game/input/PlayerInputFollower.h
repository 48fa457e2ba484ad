// The sparkling trail under the finger.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace rivetta {
class ParticleSystem;
class Trail;
}  // namespace rivetta

namespace rivetta::NXMatch3 {

class PlayerInputFollower : public Component {
 public:
  void SetActive(bool active);
  void Clear();

  std::vector<Handle<ParticleSystem>> particles;
  std::vector<Handle<Trail>> trails;
};

}  // namespace rivetta::NXMatch3
