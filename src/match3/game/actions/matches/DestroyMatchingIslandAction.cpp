/*
 * Plays the swipe preview's affector over the match for a set time and passes its bolts on before
 * the destruction. The base's Init must come first, as it fills initArguments and takes the lock
 * that is released at the end.
 */
#include "match3/game/actions/matches/DestroyMatchingIslandAction.h"

#include <algorithm>

#include "engine/core/Frame.h"
#include "match3/game/previews/AffectorSettings.h"
#include "match3/game/previews/MatchChipAffector.h"
#include "match3/model/board/Slot.h"

namespace rivetta::NXMatch3 {

Routine DestroyMatchingIslandAction::Run() {
  const std::vector<Slot*>& slots = initArguments.allSlots;
  Slot* powerupSlot = initArguments.slotWherePowerupIsCreated;
  MatchChipAffector affector;
  affector.Init({.game = initArguments.game,
                 .originSlot = powerupSlot ? powerupSlot : slots.front(),
                 .matchingSlots = slots,
                 .ignoreSlots = slots});

  const SwipeAffector::Settings& preview = SwipeAffector::settings();
  float duration = preview.minAffectorDuration;
  // This can only lengthen the hold: a minimum of 0.2 against 0.5 gives 0.5.
  if (preview.useAutoMatchDuration) duration = std::max(duration, preview.autoMatchDuration);
  for (float time = 0; time < duration;) {
    time += frame::Seconds();
    affector.Update();
    co_await nextFrame;
  }

  // Has to come before ReleaseAndDestroy, which hands boltCollection to the game.
  affector.GiveLightingBoltsTo(initArguments.boltCollection.bolts);
  affector.OnAfterDestroy();
  affector.Clear();
  ReleaseAndDestroy();
}

}  // namespace rivetta::NXMatch3
