// The plus-shaped blast that a seeking missile leaves behind: after a pause the centre, then the
// arms, one cell further each time.
#pragma once

#include <memory>
#include <vector>

#include "engine/data/Fields.h"
#include "match3/game/actions/RoutineAction.h"
#include "match3/model/FloatRange.h"
#include "match3/model/IntVector2.h"

namespace rivetta::NXMatch3 {

class Chip;
class Match3Game;
class Slot;

class CrossExplosionAction : public RoutineAction {
 public:
  struct Settings {
    float delay = 0.1f;
    float lightIntensity = 0.7f;
    FloatRange lightIntensityRange{1.5f, 1};
    float maxLightDistance = 3;
    float lockReleaseDelay = 0;
    float shockWaveOffset = 0.05f;

    RIVETTA_FIELDS(delay, lightIntensity, lightIntensityRange, maxLightDistance, lockReleaseDelay,
                   shockWaveOffset)
  };

  struct Parameters {
    int radius = 1;
    IntVector2 startPosition{};
    Match3Game* game = nullptr;
    // May be null.
    std::shared_ptr<Chip> bombChip{};
    bool isHavingCarpet = false;
    // Whether the chips are thrown away from the centre.
    bool explode = false;
  };

  static const Settings& settings();

  void Init(Parameters crossParameters);
  const std::vector<Slot*>& GetAffectedSlots() const { return allAffectedSlots; }

 private:
  Routine Run() override;
  void AddToLastCircle(IntVector2 position);

  Parameters parameters;
  std::vector<Slot*> allAffectedSlots;
  std::vector<std::vector<Slot*>> circles;
};

}  // namespace rivetta::NXMatch3
