/*
 * Keeps the affected cells fully locked while lightning plays for a fixed time, then unlocks them
 * and destroys them in one step together with the ball. Init must come first, since Run relies on
 * the locks and on the ball having left its cell.
 */
#include "match3/game/actions/disco/DiscoBallDestroyInstantAction.h"

#include <utility>

#include "match3/game/Match3Game.h"
#include "match3/game/actions/destroy/DestroyChipActionGrow.h"
#include "match3/game/previews/DiscoChipAffector.h"
#include "match3/model/board/Slot.h"
#include "match3/model/chips/Chip.h"
#include "match3/view/flights/CollectPointsAction.h"

namespace rivetta::NXMatch3 {

namespace {

constexpr float lightningDuration = 1;

}  // namespace

void DiscoBallDestroyInstantAction::Init(DiscoParams params) {
  discoParams = std::move(params);
  Lock* slotLock = lockContainer.NewLock();
  slotLock->SuspendAll();
  discoParams.SeizeSlots(*slotLock, *lockContainer.NewLock());
}

Routine DiscoBallDestroyInstantAction::Run() {
  Match3Game* game = discoParams.game;
  DiscoChipAffector lightning;
  lightning.Init(discoParams.originSlot, *game, discoParams.affectedSlotsList, discoParams.itemColor);
  for (float time = 0; time < lightningDuration;) {
    time += deltaTime;
    co_await nextFrame;
    lightning.Update();
  }
  lightning.Clear();

  // The locks go before the hits, so this action's own suspensions no longer apply to the cells
  // being destroyed.
  lockContainer.UnlockAll();
  const SlotDestroyParamsPtr destroyParams = discoParams.DestroySlots(discoParams.isHavingCarpet);
  const std::shared_ptr<Chip>& ball = discoParams.originBomb;
  CollectPointsAction::OnChipDestroy(ball.get(), destroyParams.get());
  // The ball left its cell in Init, so the animation is given the last cell it was in.
  game->board->actionManager.Start<DestroyChipActionGrow>(ball, ball->lastConnectedSlot);
  co_await nextFrame;
}

}  // namespace rivetta::NXMatch3
