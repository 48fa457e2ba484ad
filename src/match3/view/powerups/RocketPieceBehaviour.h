// One half of a fired rocket. Up and down get the same turn, so the vertical look is symmetric.
#pragma once

#include <vector>

#include "match3/model/IntVector2.h"
#include "match3/view/powerups/FlyingPieceBehaviour.h"

namespace rivetta::NXMatch3 {

class RocketPieceBehaviour final : public FlyingPieceBehaviour {
 public:
  std::vector<Handle<GameObject>> verticalWidgets;
  std::vector<Handle<GameObject>> horizontalWidgets;

  void Init() { gameObject().SetActive(true); }
  void SetLocalPosition(Vec3 position) { gameObject().SetLocalPosition(position); }
  void SetDirection(Vec2 direction);
  void SetDirection(IntVector2 direction) { SetDirection(Vec2(direction.ToVector3())); }
};

}  // namespace rivetta::NXMatch3
