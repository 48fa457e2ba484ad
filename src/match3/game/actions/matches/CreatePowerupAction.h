// Puts a new powerup into a cell, in place of whatever chip is there. The chips of the match that
// made it, if any, first fly together into that cell, and from there on to a goal that wants them.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Curve.h"
#include "engine/core/Handle.h"
#include "engine/data/Fields.h"
#include "match3/game/actions/RoutineAction.h"
#include "match3/model/ChipType.h"
#include "match3/model/IntVector2.h"

namespace rivetta::NXMatch3 {

class Chip;
class LightingBolt;
class Match3Game;
class Slot;

class CreatePowerupAction : public RoutineAction {
 public:
  struct Settings {
    bool useParticles = false;
    float chipStartScale = 0;
    float chipEndScale = 0;
    float chipStartAlpha = 0;
    float chipEndAlpha = 0;
    float durationForChip = 0;
    float durationForGoalMin = 0;
    float durationForGoalMax = 1;
    Curve positionCurve;
    float lightIntensity = 0.4f;
    float lightDuration = 1;
    float goalDelay = 0.1f;
    bool skipScale = false;
    float delayForPowerup = 0;
    float durationForPowerup = 0;
    Curve powerupCurve;
    float startScale = 2;
    float startAlpha = 0.5f;
    int lightRadius = 1;
    float powerupLigtIntensity = 1;
    float additionalKeepLock = 0.3f;
    // In frame time.
    float holdGravityDuration = 0.4f;

    RIVETTA_FIELDS(useParticles, chipStartScale, chipEndScale, chipStartAlpha, chipEndAlpha, durationForChip,
                   durationForGoalMin, durationForGoalMax, positionCurve, lightIntensity, lightDuration,
                   goalDelay, skipScale, delayForPowerup, durationForPowerup, powerupCurve, startScale,
                   startAlpha, lightRadius, powerupLigtIntensity, additionalKeepLock, holdGravityDuration)
  };

  struct CreateParams {
    Match3Game* game = nullptr;
    IntVector2 positionWherePowerupWillBeCreated{};
    ChipType powerupToCreate = ChipType::Bomb;
    int addCoins = 0;
  };

  static const Settings& settings();

  // Before Init. The bolt may be null.
  void AddChip(std::shared_ptr<Chip> chip, LightingBolt* bolt);
  void Init(const CreateParams& params);

 private:
  struct ChipToMoveDescriptor {
    std::shared_ptr<Chip> chip;
    Handle<LightingBolt> bolt;
  };

  Routine Run() override;
  Routine MoveSingleChip(int index);
  Routine PowerupCreation();

  void LiftChip(Chip& chip);
  void ThrowSparks(Chip& chip) const;
  void SendToGoal(const std::shared_ptr<Chip>& chip, int index) const;
  Chip* PlacePowerup(Slot& slot) const;

  CreateParams createParams;
  std::vector<ChipToMoveDescriptor> chipsToMove;
  Lock* slotLock = nullptr;
  Lock* powerupCreateLock = nullptr;
};

}  // namespace rivetta::NXMatch3
