// Carries out a swipe. The two chips change places and then make their matches, fire a powerup or
// combine; if they do none of these they go back, and the move is not counted.
#pragma once

#include <memory>

#include "engine/data/Fields.h"
#include "match3/game/actions/RoutineAction.h"
#include "match3/game/actions/swap/PowerupList.h"
#include "match3/game/moves/SwitchSlotsArguments.h"

namespace rivetta::NXMatch3 {

class Match3Game;
class Matches;
class Slot;
struct SwapParams;

class SwapToMatchAction : public RoutineAction {
 public:
  struct Settings {
    float slot1LightIntensity = 2;
    float slot2LightIntensity = 1;

    RIVETTA_FIELDS(slot1LightIntensity, slot2LightIntensity)
  };

  struct SwapActionProperties {
    Slot* slot1 = nullptr;
    Slot* slot2 = nullptr;
    bool isInstant = false;
    Bolts bolts{};
    SwitchSlotsArguments switchSlotsArgument{};
  };

  static const Settings& settings();

  void Init(SwapActionProperties properties);

 private:
  Routine Run() override;
  Routine DoSwap(PowerupList powerups);
  Routine DoSwapToMixPowerups(PowerupList powerups);
  // Brings the views of the chips in slot1 and slot2 to these cells.
  Routine Slide(Slot* target1, Slot* target2);

  void LockBothSlots();
  void CommitPreviewedMove();
  // False when the exchange made no match and set nothing off.
  bool PlayOutExchange(const PowerupList& powerups);
  void CalmSlots(const Matches& matches) const;
  void StartDiscoBall(const PowerupList& powerups);
  std::shared_ptr<SwapParams> NewSwapParams();

  Match3Game* game = nullptr;
  Slot* slot1 = nullptr;
  Slot* slot2 = nullptr;
  Lock* slotLock = nullptr;
  SwapActionProperties swapProperties;
};

}  // namespace rivetta::NXMatch3
