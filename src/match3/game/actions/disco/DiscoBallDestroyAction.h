// A disco ball that the player has swapped. The chips of its colour light up and tremble one after
// another, turning into powerups if it was swapped with one, and then all go at once.
//
// Until then no generator makes a chip, and nothing else can destroy the chosen ones.
#pragma once

#include <memory>

#include "engine/data/Fields.h"
#include "match3/game/actions/RoutineAction.h"
#include "match3/game/actions/disco/DiscoParams.h"
#include "match3/model/FloatRange.h"
#include "match3/model/settings/GeneralSettings.h"

namespace rivetta::NXMatch3 {

class DiscoBallDestroyAction : public RoutineAction {
 public:
  using DiscoParams = NXMatch3::DiscoParams;

  struct Settings {
    FloatRange amplitudeRange{};
    float angleSpeed = 0;
    float delayBetweenAffectedSlots = 0.2f;
    float initialShakeTime = 0.5f;
    float shakeTimeForSlot = 0.5f;
    float minTotalDuration = 2;
    float touchSlotLightIntensity = 0.6f;
    float shockWaveOffset = 0.2f;
    bool useCameraShake = false;
    GeneralSettings::CameraShakeSettings cameraShake;

    RIVETTA_FIELDS(amplitudeRange, angleSpeed, delayBetweenAffectedSlots, initialShakeTime, shakeTimeForSlot,
                   minTotalDuration, touchSlotLightIntensity, shockWaveOffset, useCameraShake, cameraShake)
  };

  static const Settings& settings();

  void Init(DiscoParams params);

 private:
  Routine Run() override;
  Routine ShakeChip(std::shared_ptr<Chip> chip, float delay, float duration, bool replaceWithBomb);
  Routine ShakeSlot(Slot* slot, float delay, float duration, bool replaceWithBomb, float lightIntensity);
  Routine Shake(std::shared_ptr<Chip> chip, float duration);

  float BuildUpDuration() const;
  void Protect(Chip* chip);
  Chip* ReplaceWithPowerup(Chip& chip);
  void Burst(bool withCarpet);

  DiscoParams discoParams;
  std::shared_ptr<SlotComponentLock> slotComponentLock;
  std::vector<std::shared_ptr<Chip>> allAffectedChips;
};

}  // namespace rivetta::NXMatch3
