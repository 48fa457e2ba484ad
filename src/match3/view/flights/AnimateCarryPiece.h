// A powerup rises out of a magic hat, flies to a cell and is placed there.
#pragma once

#include "match3/model/ChipType.h"
#include "match3/model/IntVector2.h"
#include "match3/view/flights/CarryFlight.h"

namespace rivetta::NXMatch3 {

class Match3Game;

class AnimateCarryPiece final : public CarryFlight {
 public:
  struct Settings : CarryFlight::Settings {
    // The rise.
    float bombDuration = 0;
    Curve bombCurve;
    float distanceWithMagicHat = 0;
    RIVETTA_FIELDS(sortingLayer, sortingLayerFly, travelDuration, travelCurve, startScale, scaleUpScale,
                   scaleUpDuration, scaleUpCurve, rotationCurve, bombDuration, bombCurve,
                   distanceWithMagicHat)
  };

  struct InitArguments {
    Match3Game* game = nullptr;
    ChipType chipType = ChipType::Bomb;
    IntVector2 originPosition{};
    Slot* destinationSlot = nullptr;  // required
  };

  static const Settings& settings();

  void Init(const InitArguments& arguments);

 private:
  Routine Run() override;
  Routine BombAffectPart(TransformBehaviour* view, float distance);
  void Land();

  InitArguments initArguments;
};

}  // namespace rivetta::NXMatch3
