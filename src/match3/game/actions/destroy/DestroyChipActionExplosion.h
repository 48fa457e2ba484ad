// A chip caught in a blast: it is thrown away from the centre while it shrinks to nothing.
#pragma once

#include "engine/core/Math.h"
#include "engine/data/Fields.h"
#include "match3/game/actions/destroy/VanishAction.h"
#include "match3/model/IntVector2.h"
#include "match3/model/board/SlotDestroyParams.h"
#include "match3/model/settings/SpriteSortingSettings.h"

namespace rivetta::NXMatch3 {

class Chip;

// Has no first-step hook of its own: light and particles start in Init, before the first pose.
class DestroyChipActionExplosion : public VanishAction {
 public:
  struct Settings {
    bool useParticles = false;
    float fromScale = 2;
    float duration = 0;
    // Measured from where the piece starts, not from the blast, so near and far pieces fly equally
    // far.
    float distance = 10;
    Curve animationCurve;
    // When false, the shrinking follows animationCurve, in step with the flight.
    bool useScaleCurve = false;
    Curve scaleCurve;
    bool holdGravityOnChip = false;
    float holdGravityDuration = 0;
    float lightIntensity = 0.6f;
    SpriteSortingSettings sorting;

    RIVETTA_FIELDS(useParticles, fromScale, duration, distance, animationCurve, useScaleCurve, scaleCurve,
                   holdGravityOnChip, holdGravityDuration, lightIntensity, sorting)
  };

  static const Settings& settings();

  void Init(const std::shared_ptr<Chip>& piece, Slot* cell, IntVector2 bombOriginPostion,
            const SlotDestroyParamsPtr& destroyParams);

 private:
  void Pose(TransformBehaviour& view, float progress) const override;

  // Both ends are set once in Init, so the path stays put even if the cell's contents change
  // during the flight.
  Vec3 startPosition{0};
  Vec3 endPosition{0};
};

}  // namespace rivetta::NXMatch3
