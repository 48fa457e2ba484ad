// A bomb or a disco ball going off: it swells and fades above the other pieces.
#pragma once

#include "engine/data/Fields.h"
#include "match3/game/actions/destroy/VanishAction.h"
#include "match3/model/settings/SpriteSortingSettings.h"

namespace rivetta::NXMatch3 {

class Chip;

// Adds no particles; the look comes from scale, alpha and sorting, with light added to the cell.
class DestroyChipActionGrow : public VanishAction {
 public:
  struct Settings {
    // Applied once in Init, before the first pose.
    SpriteSortingSettings sortingLayer;
    float fromScale = 2;
    float toScale = 0;
    float fromAlpha = 1;
    float toAlpha = 0;
    // With 0 the piece goes in the first step and its scale and alpha are never applied.
    float duration = 0;
    Curve animationCurve;
    bool holdGravityOnChip = false;
    float holdGravityDuration = 0;
    float lightIntensity = 0.6f;

    RIVETTA_FIELDS(sortingLayer, fromScale, toScale, fromAlpha, toAlpha, duration, animationCurve,
                   holdGravityOnChip, holdGravityDuration, lightIntensity)
  };

  static const Settings& settings();

  // Takes over the caller's reference to the piece; the cell must stay valid until the action
  // ends, since Run reads its board.
  void Init(std::shared_ptr<Chip> piece, Slot* cell);

 private:
  void Pose(TransformBehaviour& view, float progress) const override {
    ScaleAndFade(view, settings(), progress);
  }
};

}  // namespace rivetta::NXMatch3
