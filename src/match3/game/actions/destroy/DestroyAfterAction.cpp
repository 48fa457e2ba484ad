/*
 * Delays a powerup's explosion behind a lock. Init takes the lock at once, before the routine has
 * run, and Run releases it after the hold and then sets off the chip.
 */
#include "match3/game/actions/destroy/DestroyAfterAction.h"

#include <utility>

#include "engine/core/Frame.h"
#include "engine/core/Random.h"
#include "match3/game/pieces/ChipViews.h"
#include "match3/model/board/Slot.h"
#include "match3/model/chips/Chip.h"
#include "match3/model/settings/Match3Settings.h"
#include "match3/view/TransformBehaviour.h"

namespace rivetta::NXMatch3 {

const DestroyAfterAction::Settings& DestroyAfterAction::settings() {
  return Match3Settings::instance().Get<Settings>("destroyAfterSettings");
}

void DestroyAfterAction::Init(InitArguments arguments) {
  initArguments = std::move(arguments);
  globalLock = lockContainer.NewLock();
  globalLock->SuspendAll();
  globalLock->LockSlot(initArguments.slot);
}

Routine DestroyAfterAction::Run() {
  const Settings& hold = settings();
  const float randomHold = random::Range(hold.dulationToHold, hold.durationToHoldMax);
  // The random hold is drawn even when a delay replaces it. A delay of 0.3 holds for 0.3 s; 0 or
  // less falls back to the draw.
  const float duration = initArguments.delay > 0 ? initArguments.delay : randomHold;
  const Handle<TransformBehaviour> blinking = hold.useBlink ? ViewOf(initArguments.chip.get()) : nullptr;

  for (float time = 0; time < duration;) {
    time += frame::Seconds();
    if (blinking) blinking->SetBrightness(hold.BrightnessAt(InverseLerp(0, duration, time)));
    co_await nextFrame;
  }

  // Full brightness is restored and the lock released before the chip fires, so DestroyBomb runs
  // without this action's lock on the cell.
  if (blinking) blinking->SetBrightness(1);
  globalLock->UnlockAll();
  initArguments.chip->DestroyBomb(initArguments.destroyParams);
}

}  // namespace rivetta::NXMatch3
