// The usual end of a chip: it pops where it stands.
#pragma once

#include "engine/data/Fields.h"
#include "match3/game/actions/destroy/VanishAction.h"
#include "match3/model/board/SlotDestroyParams.h"

namespace rivetta::NXMatch3 {

class Chip;

class DestroyChipAction : public VanishAction {
 public:
  struct Settings {
    bool useChipAnimation = false;
    float fromScale = 2;
    float toScale = 1;
    float duration = 0;
    Curve animationCurve;
    float fromAlpha = 1;
    float toAlpha = 1;
    bool holdGravityOnChip = false;
    float holdGravityDuration = 0;
    float lightIntensity = 0.6f;
    float brightness = 1;
    // Gives chips that a rocket hit a record of their own.
    bool useRocketDestroySettings = false;

    RIVETTA_FIELDS(useChipAnimation, fromScale, toScale, duration, animationCurve, fromAlpha, toAlpha,
                   holdGravityOnChip, holdGravityDuration, lightIntensity, brightness,
                   useRocketDestroySettings)
  };

  // The parameters may be null.
  void Init(std::shared_ptr<Chip> piece, Slot* cell, const SlotDestroyParamsPtr& destroyParams);

  const Settings& settings() const;

 private:
  void OnFirstStep() override;
  void Pose(TransformBehaviour& view, float progress) const override {
    ScaleAndFade(view, settings(), progress);
  }

  bool isHitByRocket = false;
};

}  // namespace rivetta::NXMatch3
