/*
 * Animates the chip views of two cells side by side while both cells are locked against gravity
 * and matching. Init takes the locks, so the cells are held before Run's first frame. Run chooses
 * the targets, brightens the views, steps both movements until they finish, then unlocks, restores
 * the brightness and calls onComplete.
 */
#include "match3/game/actions/swap/SwapChipsAction.h"

#include <utility>

#include "app/helpers/EnumeratorsList.h"
#include "match3/game/Match3Game.h"
#include "match3/game/pieces/ChipViews.h"
#include "match3/model/board/Slot.h"
#include "match3/model/settings/Match3Settings.h"
#include "match3/view/TransformBehaviour.h"

namespace rivetta::NXMatch3 {

const SwapChipsAction::Settings& SwapChipsAction::settings() {
  return Match3Settings::instance().Get<Settings>("swapChipsActionSettings");
}

void SwapChipsAction::Init(SwapChipsParams params) {
  chipParams = std::move(params);
  slotLock = lockContainer.NewLock();
  slotLock->isSlotGravitySuspended = true;
  slotLock->isSlotMatchingSuspended = true;
  slotLock->LockSlot(chipParams.slot1);
  slotLock->LockSlot(chipParams.slot2);
}

Routine SwapChipsAction::Run() {
  IntVector2 target1 = chipParams.slot1->position;
  IntVector2 target2 = chipParams.slot2->position;
  // Specific positions win over switchSlots. With neither, the targets stay the chips' own cells,
  // which slides displaced views home.
  if (chipParams.moveToSpecificPos) {
    target1 = chipParams.positionToMoveSlot1;
    target2 = chipParams.positionToMoveSlot2;
  } else if (chipParams.switchSlots) {
    std::swap(target1, target2);
  }

  SetBrightness(settings().brightness);
  EnumeratorsList movements;
  movements.Add(MoveChip(chipParams.slot1, target1));
  movements.Add(MoveChip(chipParams.slot2, target2));
  while (movements.Update()) co_await nextFrame;

  // Unlocked before the callback, so that onComplete finds this action's lock gone from both
  // cells.
  slotLock->UnlockAll();
  SetBrightness(1);
  if (chipParams.onComplete) chipParams.onComplete();
}

Routine SwapChipsAction::MoveChip(Slot* from, IntVector2 to) {
  const Handle<TransformBehaviour> view = ChipViewIn(from);
  // A cell without a view finishes at once, and the other chip still moves.
  if (!view) co_return;

  const float duration = settings().duration;
  const Vec3 start = view->localPosition();
  const Vec3 end = chipParams.game->LocalPositionOfCenter(to);
  // The time is tested before it is advanced, so the curve is evaluated at or past its end: with
  // duration 0.5 and frames of 0.25 s, the times are 0.25, 0.5 and 0.75. A duration of 0 still
  // makes one pass.
  for (float time = 0; time <= duration;) {
    time += deltaTime;
    const float travelled = settings().moveCurve.Evaluate(InverseLerp(0, duration, time));
    // The view is tested again each frame, as it can go away while the routine waits. The
    // unclamped blend lets a curve overshoot the target.
    if (view) view->SetLocalPosition(LerpUnclamped(start, end, travelled));
    co_await nextFrame;
  }
}

void SwapChipsAction::SetBrightness(float brightness) const {
  for (const Slot* slot : {chipParams.slot1, chipParams.slot2}) {
    if (TransformBehaviour* view = ChipViewIn(slot)) view->SetBrightness(brightness);
  }
}

}  // namespace rivetta::NXMatch3
