// A bomb's blast: ring after ring of cells is hit, from the centre outwards. The area refills only
// after the last ring.
#pragma once

#include <memory>
#include <vector>

#include "engine/data/Fields.h"
#include "match3/game/actions/RoutineAction.h"
#include "match3/model/FloatRange.h"
#include "match3/model/IntVector2.h"
#include "match3/model/board/SlotDestroyParams.h"

namespace rivetta::NXMatch3 {

class Chip;
class Match3Game;
class Slot;

class ExplosionAction : public RoutineAction {
 public:
  struct Settings {
    float delay = 0.1f;
    float lightIntensity = 0.7f;
    FloatRange lightIntensityRange{1.5f, 1};
    float lightDuration = 1;
    float maxLightDistance = 3;
    float shockWaveOffset = 0.02f;
    float shockWaveOffsetR1 = 0.01f;
    bool useSecondaryDelay = false;
    float secondaryDelay = 0;
    bool useCameraShake = false;

    RIVETTA_FIELDS(delay, lightIntensity, lightIntensityRange, lightDuration, maxLightDistance,
                   shockWaveOffset, shockWaveOffsetR1, useSecondaryDelay, secondaryDelay, useCameraShake)
  };

  struct ExplosionSettings {
    // May be null.
    std::shared_ptr<Chip> bombChip{};
    IntVector2 position{};
    // The number of rings, the centre being one.
    int radius = 0;
    bool isHavingCarpet = false;
    // A single bomb's shape instead of the full square.
    bool isUsingBombAreaOfEffect = false;
  };

  static constexpr int singleBombRadius = 3;

  static const Settings& settings();

  void Init(Match3Game* owner, ExplosionSettings explosionSettings);
  void OnUpdate(float stepSeconds) override;

 private:
  Routine Run() override;
  std::vector<Slot*> Ring(int radius) const;
  void HitRing(int radius, const SlotDestroyParamsPtr& destroyParams) const;

  Match3Game* game = nullptr;
  ExplosionSettings explosion;
  // The cells of each ring, by its distance from the centre.
  std::vector<std::vector<Slot*>> circles;
  bool hasStepped = false;
};

}  // namespace rivetta::NXMatch3
