// A seeking missile in flight, with its trail.
#pragma once

#include "match3/model/IntVector2.h"
#include "match3/model/settings/SpriteSortingSettings.h"
#include "match3/view/powerups/FlyingPieceBehaviour.h"

namespace rivetta {
class Trail;
}  // namespace rivetta

namespace rivetta::NXMatch3 {

class SeekingMissileBehaviour final : public FlyingPieceBehaviour {
 public:
  Handle<Trail> trailRenderer;
  SpriteSortingSettings sortingLayer;  // of the trail

  void Init();
  // A position with a NaN in it is ignored.
  void SetLocalPosition(Vec3 position);
  void SetDirection(Vec2 direction);
  void SetDirection(IntVector2 direction) { SetDirection(Vec2(direction.ToVector3())); }
  void ClearTrail();
};

}  // namespace rivetta::NXMatch3
