/*
 * Shows one hint on the board and takes it down again. Init turns the chosen move into two lists
 * of cell and chip pairs and an outline. OnUpdate then checks that the move still stands and steps
 * a routine that flashes and nudges the listed chips. The ending goes through StopAction, which
 * needs the lists intact to reset the views before Clear empties them.
 */
#include "match3/view/hints/ShowPotentialMatchAction.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "match3/game/Match3Game.h"
#include "match3/model/board/Slot.h"
#include "match3/model/chips/Chip.h"
#include "match3/model/settings/Match3Settings.h"
#include "match3/view/PhaseClock.h"
#include "match3/view/TransformBehaviour.h"

namespace rivetta::NXMatch3 {

namespace {

using Settings = ShowPotentialMatchAction::Settings;

// Works on the general settings and on a modifier alike, since both have these four fields.
// Powerup waits come back under the ShowMatch names, so callers need not tell the two kinds apart.
Settings::ShowPotentialMatchTimes BaseTimes(const auto& times, bool hasPowerupCombines) {
  if (hasPowerupCombines)
    return {times.idleTimeBeforePowerupCombine, times.boardIdleTimeBeforePowerupCombine};
  return {times.idleTimeBeforeShowMatch, times.boardIdleTimeBeforeShowMatch};
}

}  // namespace

Settings::ShowPotentialMatchTimes Settings::ShowSettingsModifier::GetPotentialTimesAction(
    bool hasPowerupCombines, const Match3Game* game) const {
  // Only the start of the ramp depends on the kind of move; the maxima are shared by both.
  const ShowPotentialMatchTimes base = BaseTimes(*this, hasPowerupCombines);
  if (!useMaxTime) return base;
  // With no moves to wait for, the first move reaches the maxima.
  const float moves = static_cast<float>(game->board->userMovesCount);
  // After 5 moves with userMovesBeforeMaxTime at 10, played is 0.5, so a base wait of 2 and a
  // maximum of 6 give 4. Zero is handled apart to avoid dividing by it.
  const float played = userMovesBeforeMaxTime == 0
                           ? (moves > 0 ? 1.0f : 0.0f)
                           : Clamp01(moves / static_cast<float>(userMovesBeforeMaxTime));
  return {Lerp(base.idleTimeBeforeShowMatch, idleTimeBeforeShowMatchMax, played),
          Lerp(base.boardIdleTimeBeforeShowMatch, boardIdleTimeBeforeShowMatchMax, played)};
}

// Returns a pointer into the settings' own list, or null. If a setting is listed twice, the first
// entry counts.
const Settings::ShowSettingsModifier* Settings::GetSettingsModifier(ShowPotentialMatchSetting setting) const {
  const auto modifier = std::ranges::find(showSettingsModifiers, setting, &ShowSettingsModifier::setting);
  return modifier == showSettingsModifiers.end() ? nullptr : &*modifier;
}

Settings::ShowPotentialMatchTimes Settings::GetPotentialTimesAction(ShowPotentialMatchSetting setting,
                                                                    bool hasPowerupCombines,
                                                                    const Match3Game* game) const {
  // Without a modifier the general waits apply as they are, with no growth over the moves.
  const ShowSettingsModifier* modifier = GetSettingsModifier(setting);
  return modifier ? modifier->GetPotentialTimesAction(hasPowerupCombines, game)
                  : BaseTimes(*this, hasPowerupCombines);
}

// Looked up afresh on each call and null for an empty pair, which turns the three setters below
// into no-ops.
TransformBehaviour* ShowPotentialMatchAction::SlotChipPair::transform() const {
  return chip ? chip->GetComponentBehaviour<TransformBehaviour>() : nullptr;
}

void ShowPotentialMatchAction::SlotChipPair::SetShowMatchActionLocalScale(Vec3 scale) const {
  if (auto* view = transform()) view->SetShowMatchActionLocalScale(scale);
}

void ShowPotentialMatchAction::SlotChipPair::SetShowMatchOffset(Vec3 offset) const {
  if (auto* view = transform()) view->SetLocalPotentialMatchOffsetPosition(offset);
}

void ShowPotentialMatchAction::SlotChipPair::SetBrightness(float brightness) const {
  if (auto* view = transform()) view->SetBrightness(brightness);
}

// A pair without a chip never counts as changed, so an empty target cell can stay part of a swipe.
bool ShowPotentialMatchAction::SlotChipPair::isChipChangedSlot() const { return chip && chip->slot != slot; }

bool ShowPotentialMatchAction::SlotChipPair::isHeldInPlace() const {
  return slot && slot->isSlotGravitySuspended();
}

const Settings& ShowPotentialMatchAction::settings() {
  return Match3Settings::instance().Get<Settings>("showPotentialMatchesSettings");
}

void ShowPotentialMatchAction::Init(InitParams params) {
  // Has to run before the parameters are replaced: it hands a previous outline back through the
  // old game.
  Clear();
  initParams = std::move(params);
  listSlotsProvider.Init(initParams.game);
  listSlotsProvider.Clear();
  Reset();

  if (const auto& match = initParams.tutorialMatch) {
    PrepareTutorialMatch(*match);
  } else if (const auto& combine = initParams.powerupCombine) {
    PreparePowerups(combine->powerupSlot, combine->exchangeSlot);
  } else if (const auto& activation = initParams.powerupActivation) {
    PreparePowerups(activation->powerupSlot, activation->exchangeSlot);
  } else if (initParams.potentialMatch) {
    PreparePotentialMatch(*initParams.potentialMatch);
  } else {
    return;
  }
  // Comes last because the outline is built from the cells that the preparation has just
  // collected.
  borderRenderer = initParams.game->outlines->ShowHintOutline(listSlotsProvider);
}

// The pair shares ownership of the chip, so its flags can still be read after the board has let go
// of it.
ShowPotentialMatchAction::SlotChipPair ShowPotentialMatchAction::PairAt(IntVector2 position) const {
  Slot* slot = initParams.game->GetSlot(position);
  return {.slot = slot, .chip = slot ? Shared(slot->chip()) : nullptr};
}

void ShowPotentialMatchAction::Outline(IntVector2 position) {
  listSlotsProvider.AddSlot({.position = position, .isOccupied = true});
}

void ShowPotentialMatchAction::OutlineOnce(IntVector2 position) {
  if (!listSlotsProvider.ContainsPosition(position)) Outline(position);
}

void ShowPotentialMatchAction::PrepareTutorialMatch(const TutorialMatch& match) {
  for (const IntVector2 position : match.matchingSlots) {
    const SlotChipPair pair = PairAt(position);
    if (!pair.chip) {
      log::Error("(SHOULD NOT HAPPEN!) GETTING EMPTY {} FOR SAME COLOR", pair.slot ? "CHIP" : "SLOT");
      continue;
    }
    matchingSlots.push_back(pair);
    Outline(position);
  }
  // The target may be one of the matching cells, which the loop has outlined already.
  OutlineOnce(match.exchangeSlot);
  PrepareSwipe(match.slotToSwipe, match.exchangeSlot);
}

void ShowPotentialMatchAction::PreparePowerups(Slot* powerupSlot, Slot* exchangeSlot) {
  helperList.clear();
  helperList.push_back(powerupSlot);
  if (exchangeSlot) helperList.push_back(exchangeSlot);
  for (const Slot* slot : helperList) {
    if (!slot || !slot->chip()) continue;
    SlotChipPair pair = PairAt(slot->position);
    // Points from the cell to the exchange cell: with a powerup at (2,3) and an exchange at (3,3),
    // the powerup gets (1,0,0) and the exchanged chip gets zero, so it flashes but stays put.
    // Without an exchange cell nothing is nudged.
    if (exchangeSlot) pair.moveDirection = (exchangeSlot->position - slot->position).ToVector3();
    matchingSlots.push_back(pair);
    swipeSlots.push_back(pair);
    Outline(slot->position);
  }
}

void ShowPotentialMatchAction::PreparePotentialMatch(const CompoundSlotsSet& match) {
  for (const SlotsSet& set : match.slotsSets) {
    for (const IntVector2 position : set.sameColorSlots) {
      const SlotChipPair pair = PairAt(position);
      // Sets can share a cell, such as the corner of two lines. The outline list doubles as the
      // record of cells already taken.
      if (!pair.chip || listSlotsProvider.ContainsPosition(position)) continue;
      matchingSlots.push_back(pair);
      Outline(position);
    }
  }
  // Even when it is one of the cells already.
  Outline(match.positionOfSlotMissingForMatch());
  PrepareSwipe(match.swipeSlot.position, match.positionOfSlotMissingForMatch());
}

void ShowPotentialMatchAction::PrepareSwipe(IntVector2 from, IntVector2 to) {
  OutlineOnce(from);
  swipeSlots = {PairAt(from), PairAt(to)};
  // This pair must stay at the end. The swiped chip may already be listed without a direction, and
  // offsets are written in list order, so the last write is the one that holds. If the cell is
  // empty, the pair fails the match test and the hint ends at the next check.
  matchingSlots.push_back(PairAt(from));
  // Unit length makes moveDistance the full reach of the nudge, however far apart the cells are.
  matchingSlots.back().moveDirection = Normalized((to - from).ToVector3());
}

// Compares against counts the caller recorded for the hint: one shown at move 7 ends once the
// count is 8. The board must also stay settled, so a cascade or a moving conveyor ends the hint
// too.
bool ShowPotentialMatchAction::hasBoardMovedOn() const {
  const Match3Game& game = *initParams.game;
  return game.board->userMovesCount > initParams.userMoveWhenShow ||
         game.board->moveCountWhenConveyorTookAction > initParams.movesCountWhenConveyorTookAction ||
         game.isConveyorMoving() || !game.isBoardFullySettled();
}

bool ShowPotentialMatchAction::isMatchStillValid() const {
  // stayInfiniteTime waives only the board test; a finished game or a changed cell still ends the
  // hint.
  if (initParams.game->board->isGameEnded || (!initParams.stayInfiniteTime && hasBoardMovedOn()))
    return false;

  const auto isUsable = [](const SlotChipPair& pair) {
    return pair.slot && !pair.isChipChangedSlot() && !pair.slot->isSlotMatchingSuspended() &&
           !pair.slot->isLockedForDiscoBomb();
  };
  const auto canMatch = [&](const SlotChipPair& pair) {
    return isUsable(pair) && pair.chip && !pair.chip->isRemovedFromGame;
  };
  // No chip is asked for here, unlike in canMatch, because a swipe may go into an empty cell.
  const auto canSwap = [&](const SlotChipPair& pair) {
    return isUsable(pair) && !pair.isHeldInPlace() && !pair.slot->isSlotSwapSuspended();
  };
  return std::ranges::all_of(matchingSlots, canMatch) && std::ranges::all_of(swipeSlots, canSwap);
}

void ShowPotentialMatchAction::OnUpdate(float stepTime) {
  // Set before the routine is stepped, since the flash and the nudge read it on resuming. The
  // validity test also comes first, so a hint that no longer stands does not write another frame
  // to the views.
  deltaTime = stepTime;
  if (!initParams.dontStopWhenInvalid && isMatchNoLongerValid()) return StopAction();
  if (!animation) animation = DoAnimation();
  animation.Step();
}

void ShowPotentialMatchAction::Stop() {
  if (isAlive) StopAction();
}

void ShowPotentialMatchAction::StopAction() {
  ReturnChipsToPositions();
  isAlive = false;
}

void ShowPotentialMatchAction::ReturnChipsToPositions() {
  for (const SlotChipPair& pair : matchingSlots) {
    pair.SetShowMatchActionLocalScale(Vec3{1});
    pair.SetShowMatchOffset(Vec3{0});
    pair.SetBrightness(1);
  }
  // Must follow the loop, as it empties the list that the loop walks.
  Clear();
}

void ShowPotentialMatchAction::Clear() {
  // The exchange leaves the handle null, so a second Clear does not return the same outline twice.
  if (borderRenderer && initParams.game)
    initParams.game->outlines->ReturnHintOutline(std::exchange(borderRenderer, nullptr));
  matchingSlots.clear();
  swipeSlots.clear();
  animation = {};
}

// The nudge runs through flashes and pauses alike: each step of either steps it first. So it takes two
// steps in the update that finds a flash over, and none in the one that ends the pause.
Routine ShowPotentialMatchAction::DoAnimation() {
  Routine nudge = DoNudge();
  for (int flashes = 1;; ++flashes) {
    Routine flash = DoFlash();
    for (;;) {
      nudge.Step();
      if (!flash.Step()) break;
      co_await nextFrame;
    }
    // The test comes before the step is added and includes the limit: a wait of 2 with steps of
    // 0.5 makes five passes. Even a wait of 0 makes one.
    for (float time = 0; time <= settings().waitBetweenFlashes;) {
      nudge.Step();
      time += deltaTime;
      co_await nextFrame;
    }
    if (flashes > settings().maxFlashes && !initParams.stayInfiniteTime) break;
    co_await nextFrame;
  }
  StopAction();
}

Routine ShowPotentialMatchAction::DoFlash() {
  const Settings& tuning = settings();
  for (PhaseClock grow(tuning.duration); grow.AdvanceThroughEnd(deltaTime);) {
    // Unclamped, so the curve may overshoot: with maxScale 1.2, a value of 0.5 gives 1.1 and 1.5
    // gives 1.3. The shrink below runs the other way, from maxScale at 0 to 1 at 1.
    SetFlashScale(LerpUnclamped(1, tuning.maxScale, tuning.scaleAnimation.Evaluate(grow.progress())));
    if (tuning.useBrightness) {
      SetFlashBrightness(
          LerpUnclamped(1, tuning.brightnessMax, tuning.brightnessCurve.Evaluate(grow.progress())));
    }
    co_await nextFrame;
  }
  for (PhaseClock hold(tuning.stayBigDuration); hold.AdvanceThroughEnd(deltaTime);) co_await nextFrame;
  for (PhaseClock shrink(tuning.scaleDownDuration); shrink.AdvanceThroughEnd(deltaTime);) {
    SetFlashScale(LerpUnclamped(tuning.maxScale, 1, tuning.scaleDownAnimation.Evaluate(shrink.progress())));
    co_await nextFrame;
  }
}

void ShowPotentialMatchAction::SetFlashScale(float scale) const {
  for (const SlotChipPair& pair : matchingSlots) {
    // A held chip is written as 1 and not skipped, so one that becomes held in mid-flash drops
    // back to its normal size.
    pair.SetShowMatchActionLocalScale(pair.isHeldInPlace() ? Vec3{1} : Vec3{scale, scale, 1});
  }
}

void ShowPotentialMatchAction::SetFlashBrightness(float brightness) const {
  for (const SlotChipPair& pair : matchingSlots) pair.SetBrightness(pair.isHeldInPlace() ? 1 : brightness);
}

Routine ShowPotentialMatchAction::DoNudge() {
  const Settings& tuning = settings();
  for (;;) {
    float time = 0;
    do {
      time += deltaTime;
      // The time runs up to moveDuration and back, so the curve is read forwards, then backwards.
      // With a duration of 1, the chip is as far out at 1.25 as at 0.75.
      const float reach =
          tuning.moveDistance * tuning.moveCurve.Evaluate(PingPong(time, tuning.moveDuration));
      for (const SlotChipPair& pair : matchingSlots) pair.SetShowMatchOffset(pair.moveDirection * reach);
      co_await nextFrame;
    } while (time <= 2 * tuning.moveDuration);

    // Goes straight into the next round, without spending an update on a rest of no length.
    if (tuning.moveDelay <= 0) continue;
    for (PhaseClock rest(tuning.moveDelay); rest.AdvanceThroughEnd(deltaTime);) co_await nextFrame;
  }
}

}  // namespace rivetta::NXMatch3
