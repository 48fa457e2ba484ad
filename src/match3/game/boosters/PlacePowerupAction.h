// Drops a powerup onto the board from outside a move: a start booster, a bought one, a bonus of the
// win sequence, or what a hat has thrown.
//
// The cell is chosen and locked at Init, so nothing hits, moves or claims it during the delay. When
// no cell will take a powerup the action just ends, without calling `onComplete`.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Curve.h"
#include "engine/data/Fields.h"
#include "match3/game/actions/RoutineAction.h"
#include "match3/model/ChipType.h"

namespace rivetta::NXMatch3 {

class Match3Game;
class Slot;

class PlacePowerupAction : public RoutineAction {
 public:
  struct Settings {
    float delayBetweenPowerups = 0.5f;
    float durationForPowerup = 1;
    Curve powerupCurve;
    float startScale = 2;
    float startAlpha = 0;
    float normalizedTimeForParticles = 0;

    RIVETTA_FIELDS(delayBetweenPowerups, durationForPowerup, powerupCurve, startScale, startAlpha,
                   normalizedTimeForParticles)
  };

  struct Parameters {
    Match3Game* game = nullptr;
    ChipType powerup = ChipType::Bomb;
    float initialDelay = 0;
    int addCoins = 0;
    // Null for a random cell.
    Slot* slotWhereToPlacePowerup = nullptr;
    // Grow the powerup here, rather than as a match would create it.
    bool internalAnimation = false;
    std::function<void()> onComplete{};
  };

  struct ConstraintsFilter {
    using Slots = std::vector<Slot*>;
    static Slots GetSlotsThatCanBeReplacedWithPowerup(Slots slots);
    static Slots GetTappableSlots(Slots slots);
    static Slots GetSwappableSlotsForDiscoBomb(Slots slots);
    static Slots GetNoPowerupPlacementSlots(Slots slots);
  };

  static const Settings& settings();

  // A random cell: if possible one with a plain chip, and one from which the powerup can be used.
  static Slot* GetSlotThatCanBeReplacedWithPowerup(Match3Game& game, ChipType chipType);

  void Init(Parameters placement);

 private:
  Routine Run() override;
  Routine PowerupCreation();
  void StartCreatePowerupAction();

  Parameters parameters;
  Slot* slot = nullptr;
};

}  // namespace rivetta::NXMatch3
