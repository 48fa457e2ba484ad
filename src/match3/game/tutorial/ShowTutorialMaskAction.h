// One step of a tutorial: dims all but the scripted cells, shows the move with the hand and a hint,
// and locks the board so that no other move can be made. It ends once the board has settled after
// that move.
#pragma once

#include <memory>

#include "engine/core/Signal.h"
#include "match3/game/actions/RoutineAction.h"
#include "match3/model/board/TilesSlotsProvider.h"
#include "match3/model/level/LevelDefinition.h"
#include "match3/view/hints/ShowPotentialMatchAction.h"

namespace rivetta::NXMatch3 {

class ShowTutorialMaskAction : public RoutineAction {
 public:
  struct Parameters {
    TutorialMatch match{};
    Match3Game* game = nullptr;
    // Right after the move.
    Action onMiddle{};
    Action onEnd{};
  };

  void Init(Parameters step);
  void Stop() override;

  // Written by the game in every step.
  bool isBoardSettled = false;

 private:
  Routine Run() override;
  void ShowMove();
  void HideMove();
  void LockAllButTheMove();
  void AllowOnly(Slot* slot, Slot* partner);
  void Unlock();
  void End();

  Parameters parameters;
  ListSlotsProvider provider;
  // The cell to swipe and the one to swipe it to: the same for a tap, and null if the level lacks it.
  Slot* swipeSlot = nullptr;
  Slot* exchangeSlot = nullptr;
  std::vector<std::pair<Slot*, std::shared_ptr<SetLock>>> setLocks;
  std::shared_ptr<BoardAction> showPotentialMatchAction;
  // The cell to swipe and its chip as the step began.
  ShowPotentialMatchAction::SlotChipPair swipeChipSlotInfo;
};

}  // namespace rivetta::NXMatch3
