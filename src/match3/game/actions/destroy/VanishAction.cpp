/*
 * Holds the shared course of the vanishing actions: Begin stores the piece and may lock gravity,
 * then Run poses the view until the time is up and removes the piece.
 */
#include "match3/game/actions/destroy/VanishAction.h"

#include <utility>

#include "match3/model/board/Match3Board.h"
#include "match3/model/board/Slot.h"
#include "match3/model/chips/Chip.h"
#include "match3/view/TransformBehaviour.h"

namespace rivetta::NXMatch3 {

void VanishAction::Begin(std::shared_ptr<SlotComponent> piece, Slot* cell, const Timing& pieceTiming) {
  chip = std::move(piece);
  slot = cell;
  timing = pieceTiming;
  if (!timing.holdGravityOnChip) return;
  chipLock = lockContainer.NewLock();
  chipLock->isSlotGravitySuspended = true;
  chipLock->LockSlot(slot);
}

Routine VanishAction::Run() {
  OnFirstStep();
  const Handle<TransformBehaviour> view = chip->GetComponentBehaviour<TransformBehaviour>();
  for (float time = 0; time < timing.duration;) {
    time += slot->board().currentDeltaTime;
    // The exchange clears the pointer, so the lock is released once. With steps of 0.125 s and a
    // hold of 0.25 s, that is the second step.
    if (chipLock && time >= timing.holdGravityDuration) std::exchange(chipLock, nullptr)->UnlockAll();
    // The handle is tested on each pass because the view may be gone after a wait.
    if (view) Pose(*view, InverseLerp(0, timing.duration, time));
    co_await nextFrame;
  }
  chip->RemoveFromGame();
}

void VanishAction::ScaleAndFade(TransformBehaviour& view, Look from, Look to, float blend) {
  view.SetLocalScale(FlatScale(LerpUnclamped(from.scale, to.scale, blend)));
  view.SetAlpha(Lerp(from.alpha, to.alpha, blend));
}

}  // namespace rivetta::NXMatch3
