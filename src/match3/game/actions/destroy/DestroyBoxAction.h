// A box or a net that has lost its last layer.
#pragma once

#include "engine/data/Fields.h"
#include "match3/game/actions/destroy/VanishAction.h"

namespace rivetta::NXMatch3 {

// Begin copies the timing once, but Pose asks settings() again on each frame it draws.
class DestroyBoxAction : public VanishAction {
 public:
  struct Settings {
    float fromScale = 2;
    float toScale = 1;
    // At 0 the loop in VanishAction::Run is skipped, so the box is removed in the first step
    // without being posed.
    float duration = 0;
    Curve animationCurve;
    float fromAlpha = 1;
    float toAlpha = 1;
    // When false, Begin takes no lock and holdGravityDuration has no effect.
    bool holdGravityOnChip = false;
    float holdGravityDuration = 0;

    RIVETTA_FIELDS(fromScale, toScale, duration, animationCurve, fromAlpha, toAlpha, holdGravityOnChip,
                   holdGravityDuration)
  };

  static const Settings& settings();

  void Init(std::shared_ptr<SlotComponent> box, Slot* cell) { Begin(std::move(box), cell, settings()); }

 private:
  void OnFirstStep() override;
  void Pose(TransformBehaviour& view, float progress) const override {
    ScaleAndFade(view, settings(), progress);
  }
};

}  // namespace rivetta::NXMatch3
