/*
 * Picks a cell, locks it, and after a delay replaces its chip with a powerup. The filters narrow a
 * list of cells step by step, and the choice falls back to looser filters when the strict ones
 * leave nothing. Init has to come before Run, which relies on the cell and the locks set there.
 * Run then either grows the powerup itself or starts a separate action for it, and both ways end
 * by unlocking the cell and reporting completion.
 */
#include "match3/game/boosters/PlacePowerupAction.h"

#include <algorithm>

#include "engine/core/Signal.h"
#include "match3/game/Match3Game.h"
#include "match3/game/actions/matches/CreatePowerupAction.h"
#include "match3/game/pieces/ChipViews.h"
#include "match3/model/settings/Match3Settings.h"
#include "match3/view/effects/Match3Particles.h"

namespace rivetta::NXMatch3 {

namespace {

using Slots = PlacePowerupAction::ConstraintsFilter::Slots;

// Works on its own copy of the list, so the caller's stays whole, and the kept cells stay in
// order.
Slots Where(Slots slots, auto isKept) {
  std::erase_if(slots, [&](const Slot* slot) { return !isKept(*slot); });
  return slots;
}

// A disco ball needs something to be swapped with: a coloured chip or another powerup, in a cell
// that allows swaps.
bool CanPartnerDiscoBall(const Slot* slot) {
  const Chip* chip = slot->chip();
  return chip && (chip->canFormColorMatches() || chip->isPowerup()) && !slot->isSlotSwapSuspended();
}

}  // namespace

Slots PlacePowerupAction::ConstraintsFilter::GetSlotsThatCanBeReplacedWithPowerup(Slots slots) {
  return Where(std::move(slots),
               [](const Slot& slot) { return slot.chip() && slot.chip()->chipType == ChipType::Chip; });
}

Slots PlacePowerupAction::ConstraintsFilter::GetTappableSlots(Slots slots) {
  return Where(GetNoPowerupPlacementSlots(std::move(slots)),
               [](const Slot& slot) { return !slot.isTapToActivateSuspended(); });
}

// One suitable neighbour is enough, but the cell itself must also be free to swap.
Slots PlacePowerupAction::ConstraintsFilter::GetSwappableSlotsForDiscoBomb(Slots slots) {
  return Where(GetNoPowerupPlacementSlots(std::move(slots)), [](const Slot& slot) {
    return !slot.isSlotSwapSuspended() && std::ranges::any_of(slot.neigbourSlots(), CanPartnerDiscoBall);
  });
}

// A hat, a pot or a hole fills its cell without being a chip that could make way.
Slots PlacePowerupAction::ConstraintsFilter::GetNoPowerupPlacementSlots(Slots slots) {
  // An empty cell passes too, as long as no component in it suspends gravity.
  return Where(std::move(slots), [](const Slot& slot) {
    return !slot.isPowerupReplacementSuspended() &&
           (slot.chip() || !slot.isSlotGravitySuspendedByComponent());
  });
}

const PlacePowerupAction::Settings& PlacePowerupAction::settings() {
  return Match3Settings::instance().Get<Settings>("placePowerupActionSettings");
}

Slot* PlacePowerupAction::GetSlotThatCanBeReplacedWithPowerup(Match3Game& game, ChipType chipType) {
  const auto usable = chipType == ChipType::DiscoBall ? ConstraintsFilter::GetSwappableSlotsForDiscoBomb
                                                      : ConstraintsFilter::GetTappableSlots;
  const Slots& all = game.GetAllPlayingSlots();
  // Three rounds, each looser than the last: a plain chip in a usable cell, then any usable cell,
  // then any cell that takes a powerup. If every plain chip sits where tapping is suspended, for
  // example, the second round may still find an empty cell or another powerup to replace.
  Slots choice = usable(ConstraintsFilter::GetSlotsThatCanBeReplacedWithPowerup(all));
  if (choice.empty()) choice = usable(all);
  if (choice.empty()) choice = ConstraintsFilter::GetNoPowerupPlacementSlots(all);
  return choice.empty() ? nullptr : choice[game.RandomRange(0, static_cast<int>(choice.size()))];
}

void PlacePowerupAction::Init(Parameters placement) {
  parameters = std::move(placement);
  slot = parameters.slotWhereToPlacePowerup;
  if (!slot) slot = GetSlotThatCanBeReplacedWithPowerup(*parameters.game, parameters.powerup);

  Lock& slotLock = *lockContainer.NewLock();
  // The filters turn down a cell with this suspension, which keeps a second placement from picking
  // the same cell during the delay.
  slotLock.isPowerupReplacementSuspended = true;
  slotLock.isDestroySuspended = true;
  slotLock.isSlotGravitySuspended = true;
  slotLock.isSlotMatchingSuspended = true;
  slotLock.isAvailableForSeekingMissileSuspended = true;
  slotLock.isAvailableForDiscoBombSuspended = true;
  slotLock.LockSlot(slot);
}

Routine PlacePowerupAction::Run() {
  if (!slot) co_return;
  Routine delay = Wait(parameters.initialDelay);
  co_await delay;
  // The shared pointer keeps the chip alive until its removal has returned, even if the slot lets
  // go of it on the way.
  if (const auto chip = Shared(slot->chip())) chip->RemoveFromGame();

  if (parameters.internalAnimation) {
    Routine growth = PowerupCreation();
    co_await growth;
  } else {
    StartCreatePowerupAction();
    // The started action is not awaited; the locks stay for one more frame and are then released.
    co_await nextFrame;
  }
  // Unlocked before the callback, so whatever that starts finds the cell without these locks.
  lockContainer.UnlockAll();
  Call(parameters.onComplete);
}

void PlacePowerupAction::StartCreatePowerupAction() {
  parameters.game->board->actionManager.Start<CreatePowerupAction>(
      CreatePowerupAction::CreateParams{.game = parameters.game,
                                        .positionWherePowerupWillBeCreated = slot->position,
                                        .powerupToCreate = parameters.powerup,
                                        .addCoins = parameters.addCoins});
}

Routine PlacePowerupAction::PowerupCreation() {
  const Settings& tuning = settings();
  Chip* chip = parameters.game->CreatePowerupInSlot(slot, parameters.powerup);
  chip->carriesCoins = parameters.addCoins;
  const Handle<TransformBehaviour> view = ViewOf(chip);
  const auto sparkle = [this] {
    parameters.game->particles->CreateParticles(slot, PositionType::BombCreate);
  };
  sparkle();

  // The time is checked before it advances, so the last pass works with a time beyond the
  // duration, and even a duration of zero gets one pass.
  for (float time = 0; time <= tuning.durationForPowerup;) {
    const float before = InverseLerp(0, tuning.durationForPowerup, time);
    time += deltaTime;
    const float after = Progress(time, tuning.durationForPowerup);
    if (view) {
      const float growth = tuning.powerupCurve.Evaluate(after);
      // With a start scale of 2, a growth of 0.5 gives 1.5 and a growth of 1 gives 1. The scale is
      // not clamped, so a curve that overshoots to 1.1 shrinks it to 0.9 for a moment.
      view->SetLocalScale(FlatScale(LerpUnclamped(tuning.startScale, 1.f, growth)));
      view->SetAlpha(Lerp(tuning.startAlpha, 1.f, growth));
    }
    // Fires in the one frame that crosses the mark. With a mark of 0.5, a step from 0.48 to 0.52
    // fires, and the next, which starts at 0.52, does not.
    if (before <= tuning.normalizedTimeForParticles && tuning.normalizedTimeForParticles < after) sparkle();
    co_await nextFrame;
  }
  // Progress that stops at 1 never gets past a mark at the very end, so that one is served here.
  if (tuning.normalizedTimeForParticles >= 1) sparkle();
}

}  // namespace rivetta::NXMatch3
