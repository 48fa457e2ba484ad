// Lets a cascade's match blink, and then destroys it.
#pragma once

#include "engine/core/Curve.h"
#include "engine/data/Fields.h"
#include "match3/game/actions/matches/HeldIslandAction.h"

namespace rivetta::NXMatch3 {

class DestroyMatchingIslandBlinkAction : public HeldIslandAction {
 public:
  // DestroyAfterAction has a record of this type too.
  struct Settings {
    float BrightnessAt(float progress) const;

    float dulationToHold = 0.2f;
    // The other end of a random hold; only DestroyAfterAction draws one.
    float durationToHoldMax = 0;
    bool useBlink = false;
    bool changeBrightness = false;
    float brightness = 0;
    Curve brightnessCurve;

    RIVETTA_FIELDS(dulationToHold, durationToHoldMax, useBlink, changeBrightness, brightness, brightnessCurve)
  };

  static const Settings& settings();

 private:
  Routine Run() override;
  void SetBrightness(float brightness) const;
};

}  // namespace rivetta::NXMatch3
