// A pickup that has lost its last layer and that no goal wants.
#pragma once

#include "engine/data/Fields.h"
#include "match3/game/actions/destroy/VanishAction.h"

namespace rivetta::NXMatch3 {

class Chip;

// VanishAction::Run owns the timing, so this class adds just its settings and its pose.
class DestroyFromGravityAction : public VanishAction {
 public:
  struct Settings {
    float fromScale = 2;
    float toScale = 1;
    float fromAlpha = 1;
    float toAlpha = 1;
    float duration = 0;
    Curve animationCurve;
    bool holdGravityOnChip = false;
    // Counted from the start of the routine, and used only when holdGravityOnChip is set.
    float holdGravityDuration = 0;
    // At the default of 0 Init still calls AddLight, but with no intensity.
    float lightIntensity = 0;
    bool activateParticles = false;

    RIVETTA_FIELDS(fromScale, toScale, fromAlpha, toAlpha, duration, animationCurve, holdGravityOnChip,
                   holdGravityDuration, lightIntensity, activateParticles)
  };

  static const Settings& settings();

  void Init(const std::shared_ptr<Chip>& piece, Slot* cell);

 private:
  void Pose(TransformBehaviour& view, float progress) const override {
    ScaleAndFade(view, settings(), progress);
  }
};

}  // namespace rivetta::NXMatch3
