// A jump ramp or the exit of falling pickups: turned to a direction, with arrows that scroll along it.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "match3/model/IntVector2.h"

namespace rivetta {
class MeshRenderer;
}  // namespace rivetta

namespace rivetta::NXMatch3 {

class JumpRampBehaviour final : public Component {
 public:
  Handle<GameObject> rotator;  // points right at no rotation
  Handle<MeshRenderer> spriteMesh;
  float spriteOffset = 0;

  void Init(Vec3 position, IntVector2 direction);

 private:
  void Update() override;
};

}  // namespace rivetta::NXMatch3
