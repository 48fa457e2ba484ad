// A seeking missile in flight, with its trail.
#pragma once

#include "match3/model/ChipType.h"
#include "match3/model/IntVector2.h"
#include "match3/model/settings/SpriteSortingSettings.h"
#include "match3/view/powerups/FlyingPieceBehaviour.h"

namespace rivetta {
class SpriteRenderer;
class Trail;
}  // namespace rivetta

namespace rivetta::NXMatch3 {

class SeekingMissileBehaviour final : public FlyingPieceBehaviour {
 public:
  Handle<Trail> trailRenderer;
  SpriteSortingSettings sortingLayer;  // of the trail
  Handle<SpriteRenderer> cargo;

  void Init();
  // Shows the powerup that the missile carries to its target.
  void ShowCargo(ChipType chipType);
  // A position with a NaN in it is ignored.
  void SetLocalPosition(Vec3 position);
  void SetDirection(Vec2 direction);
  void SetDirection(IntVector2 direction) { SetDirection(Vec2(direction.ToVector3())); }
  void ClearTrail();
};

}  // namespace rivetta::NXMatch3
