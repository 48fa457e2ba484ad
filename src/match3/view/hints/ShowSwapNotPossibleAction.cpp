/*
 * Plays a refused swipe as a single routine. Init locks the cell, then Run moves the chip out,
 * wobbles the refused cell, moves the chip back and releases the lock as its last step.
 */
#include "match3/view/hints/ShowSwapNotPossibleAction.h"

#include "match3/game/Match3Game.h"
#include "match3/model/board/Slot.h"
#include "match3/model/chips/Chip.h"
#include "match3/model/settings/Match3Settings.h"
#include "match3/view/PhaseClock.h"
#include "match3/view/TransformBehaviour.h"
#include "match3/view/WobbleAnimation.h"

namespace rivetta::NXMatch3 {

const ShowSwapNotPossibleAction::Settings& ShowSwapNotPossibleAction::settings() {
  return Match3Settings::instance().Get<Settings>("showSwapNotPossibleActionSettings");
}

void ShowSwapNotPossibleAction::Init(const SwapChipsParams& params) {
  chipParams = params;
  slotLock = lockContainer.NewLock();
  slotLock->isSlotGravitySuspended = true;
  slotLock->isSlotMatchingSuspended = true;
  slotLock->LockSlot(params.slot1);
}

TransformBehaviour* ShowSwapNotPossibleAction::chipView() const {
  const Chip* chip = chipParams.slot1->chip();
  return chip ? chip->GetComponentBehaviour<TransformBehaviour>() : nullptr;
}

Routine ShowSwapNotPossibleAction::Run() {
  const Settings& tuning = settings();
  const Vec3 start = chipParams.slot1->localPositionOfCenter();
  const Vec3 direction =
      Normalized((chipParams.positionToMoveSlot1 - chipParams.slot1->position).ToVector3());
  // A distance of 0.3 from (2,3) towards (2,4) ends 0.3 along y from the centre of the cell.
  const Vec3 end = start + direction * tuning.moveDistance;
  // Kept for the whole routine, so the view that was brightened is the one reset, whatever chip
  // the cell holds by then.
  const Handle<TransformBehaviour> view = chipView();
  if (view) view->SetBrightness(tuning.brightness);

  Routine out = MoveChip(start, end, &tuning.moveCurve);
  co_await out;
  Slot* refused = chipParams.game->GetSlot(chipParams.positionToMoveSlot1);
  if (refused && chipParams.wobble) refused->Wobble(&WobbleAnimation::chipWobbleSettings());
  Routine back = MoveChip(end, start, &tuning.moveOutCurve);
  co_await back;

  if (view) view->SetBrightness(1);
  slotLock->UnlockAll();
}

Routine ShowSwapNotPossibleAction::MoveChip(Vec3 start, Vec3 end, const Curve* curve) {
  const Handle<TransformBehaviour> view = chipView();
  // Without a view the phase ends at once instead of waiting, and Run goes on to the unlock.
  for (PhaseClock phase(settings().duration); view && phase.AdvanceThroughEnd(deltaTime);) {
    view->SetLocalPosition(LerpUnclamped(start, end, curve->Evaluate(phase.progress())));
    co_await nextFrame;
  }
}

}  // namespace rivetta::NXMatch3
