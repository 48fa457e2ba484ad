// A flight from one cell to another: the piece grows where it starts and then travels. The cell that
// it is bound for is frozen until it lands.
#pragma once

#include "engine/core/Curve.h"
#include "engine/data/Fields.h"
#include "match3/game/actions/RoutineAction.h"
#include "match3/model/settings/SpriteSortingSettings.h"

namespace rivetta::NXMatch3 {

class CarryFlight : public RoutineAction {
 public:
  struct Settings {
    SpriteSortingSettings sortingLayer;
    SpriteSortingSettings sortingLayerFly;
    float travelDuration = 1;
    Curve travelCurve;
    float startScale = 0.5f;
    float scaleUpScale = 1;
    float scaleUpDuration = 1;
    Curve scaleUpCurve;
    Curve rotationCurve;
    RIVETTA_FIELDS(sortingLayer, sortingLayerFly, travelDuration, travelCurve, startScale, scaleUpScale,
                   scaleUpDuration, scaleUpCurve, rotationCurve)
  };

 protected:
  // Makes `slotLock` and puts it on the cell, which may be null.
  void Freeze(Slot* destination);

  // The view may be null.
  static void Show(TransformBehaviour* view, const Settings& tuning);
  Routine ScalePart(TransformBehaviour* view, const Settings& tuning);
  Routine TravelPart(TransformBehaviour* view, Vec3 endLocalPos, const Settings& tuning);

  Lock* slotLock = nullptr;
};

}  // namespace rivetta::NXMatch3
