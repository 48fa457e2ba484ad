/*
 * Launches missiles from one cell with a pause between them. Init locks that cell until Run
 * begins; from then on each missile takes its own locks in its Init.
 */
#include "match3/game/actions/missiles/ComboSeekingMissileAction.h"

#include "match3/game/Match3Game.h"
#include "match3/game/actions/missiles/SeekingMissileAction.h"
#include "match3/model/board/Match3Board.h"
#include "match3/model/settings/Match3Settings.h"

namespace rivetta::NXMatch3 {

const ComboSeekingMissileAction::Settings& ComboSeekingMissileAction::settings() {
  return Match3Settings::instance().Get<Settings>("seekingMissileComboSettings");
}

void ComboSeekingMissileAction::Init(const Parameters& comboParameters) {
  parameters = comboParameters;
  sourceLock = lockContainer.NewLock();
  sourceLock->isSlotGravitySuspended = true;
  sourceLock->isChipGeneratorSuspended = true;
  sourceLock->LockSlot(parameters.startSlot);
}

Routine ComboSeekingMissileAction::Run() {
  sourceLock->UnlockAll();
  Match3Board& board = *parameters.game->board;
  for (int launched = 0; launched < parameters.rocketsCount; ++launched) {
    // The first missile skips the wait; with a delay of 0.4, three of them leave at about 0, 0.4
    // and 0.8 of board time.
    for (float time = 0; launched > 0 && time < settings().delay;) {
      time += board.currentDeltaTime;
      co_await nextFrame;
    }
    // Only the first missile makes the cross explosion, so the cells around the start get it once.
    board.actionManager.Start<SeekingMissileAction>(
        SeekingMissileAction::Parameters{.game = parameters.game,
                                         .startSlot = parameters.startSlot,
                                         .isHavingCarpet = parameters.isHavingCarpet,
                                         .doCrossExplosion = launched == 0});
  }
}

}  // namespace rivetta::NXMatch3
