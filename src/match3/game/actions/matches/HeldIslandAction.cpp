/*
 * Locks every cell of the match in Init and holds it until the derived action calls
 * ReleaseAndDestroy, which unlocks before the game destroys the cells.
 */
#include "match3/game/actions/matches/HeldIslandAction.h"

#include <utility>

#include "match3/game/Match3Game.h"

namespace rivetta::NXMatch3 {

void HeldIslandAction::Init(InitArguments arguments) {
  initArguments = std::move(arguments);
  globalLock = lockContainer.NewLock();
  globalLock->SuspendAll();
  globalLock->LockSlots(initArguments.allSlots);
}

void HeldIslandAction::ReleaseAndDestroy() {
  globalLock->UnlockAll();
  initArguments.game->FinishDestroySlots(initArguments);
}

}  // namespace rivetta::NXMatch3
