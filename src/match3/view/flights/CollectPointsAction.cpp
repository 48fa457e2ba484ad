/*
 * Turns destroyed chips, blockers, cells and islands into score popups, then animates each popup
 * and adds its points. The static handlers decide whether an event earns points and how many, and
 * start a separate action for each popup. Chip, blocker and cell handlers share scoreAdded in the
 * destroy parameters: each raises it, but only the last two refuse when it is already 1 or more,
 * so the order in which they are called decides which one scores. Run places the popup, lets it
 * appear, adds the score and lets it drift away.
 */
#include "match3/view/flights/CollectPointsAction.h"

#include <algorithm>
#include <string>

#include "match3/game/ActionManager.h"
#include "match3/game/Match3Game.h"
#include "match3/game/actions/matches/IslandDestruction.h"
#include "match3/model/board/Slot.h"
#include "match3/model/chips/Chip.h"
#include "match3/model/settings/Match3Settings.h"
#include "match3/view/PhaseClock.h"
#include "match3/view/TransformBehaviour.h"

namespace rivetta::NXMatch3 {

namespace {

constexpr int mostBonusMatches = 5;

void Spawn(const CollectPointsAction::InitArguments& popup) {
  popup.game->board->actionManager.Start<CollectPointsAction>(popup);
}

CollectPointsAction::InitArguments PopupAt(const Slot& slot, int count, ItemColor color) {
  return {
      .count = count, .localPosition = slot.localPositionOfCenter(), .game = slot.game, .itemColor = color};
}

bool CanEarnPoints(const Chip& chip, const SlotDestroyParams& destroy) {
  const auto& settings = CollectPointsAction::settings();
  if (!settings.enabled || (!settings.enableForGoals && chip.isPartOfActiveGoal())) return false;
  if (destroy.isFromSwapOrTap() && !settings.enableForPowerupBlow && chip.isPowerup()) return false;
  // A matched plain chip is scored with its island.
  if (chip.isPickupElement() || (chip.chipType == ChipType::Chip && !destroy.isHitByBomb)) return false;
  // OnChipDestroy dereferences this slot straight after the check.
  return chip.lastConnectedSlot != nullptr;
}

}  // namespace

Color CollectPointsAction::Settings::GetColor(ItemColor itemColor) const {
  // The first match wins if a colour is listed twice.
  const auto entry = std::ranges::find(itemColors, itemColor, &ColorForItemColor::itemColor);
  return entry == itemColors.end() ? colors::white : entry->color;
}

void CollectPointsAction::InitArguments::SetCount(int desiredCount, int numMatches) {
  // With a desired count of 60, match 1 gives 60, match 3 gives 180, and match 6 or later gives
  // 360. The clamp also turns 0 matches into the plain 60.
  matchesCount = Clamp(numMatches - 1, 0, mostBonusMatches);
  count = desiredCount * (matchesCount + 1);
}

const CollectPointsAction::Settings& CollectPointsAction::settings() {
  return Match3Settings::instance().Get<Settings>("collectPointsActionSettings");
}

void CollectPointsAction::OnChipDestroy(Chip* chip, SlotDestroyParams* destroyParams) {
  if (!chip || !destroyParams || !CanEarnPoints(*chip, *destroyParams)) return;
  Slot* slot = chip->lastConnectedSlot;
  const ActionScore score = slot->game->goals.FreshActionScoreForDestroyingSlot(slot);
  const bool countsForGoal = score.goalsCount > 0 || chip->isPartOfActiveGoal();
  // A bombed plain chip that serves no goal and had no blocker destroyed with it stops here,
  // without a popup.
  if (!countsForGoal && destroyParams->chipBlockersDestroyed < 1 && !chip->isPowerup()) return;

  InitArguments popup = PopupAt(*slot, settings().count, chip->itemColor);
  // Only a powerup that meets no goal and clears no obstacle gets powerupCount and the match
  // multiplier; the others keep the flat count.
  if (chip->isPowerup() && !countsForGoal && score.obstaclesDestroyed <= 0) {
    popup.SetCount(settings().powerupCount, slot->game->board->currentMoveMatches());
  }
  Spawn(popup);
  ++destroyParams->scoreAdded;
}

void CollectPointsAction::OnBlockerDestroy(Slot* slot, SlotDestroyParams* destroyParams) {
  if (!slot || !destroyParams || destroyParams->scoreAdded >= 1 || !settings().enabled) return;
  InitArguments popup = PopupAt(*slot, settings().blockerCount, ItemColor::Uncolored);
  popup.isBlocker = true;
  Spawn(popup);
  ++destroyParams->scoreAdded;
}

void CollectPointsAction::OnSlotDestroy(Slot* slot, SlotDestroyParams* destroyParams) {
  // A cell scores only if nothing has scored for these parameters and no chip was destroyed; the
  // next line also requires a destroyed chip blocker.
  if (!slot || !destroyParams || destroyParams->scoreAdded >= 1 || destroyParams->chipsDestroyed >= 1) return;
  if (destroyParams->chipBlockersDestroyed == 0 || !settings().enabled) return;
  Spawn(PopupAt(*slot, settings().count, ItemColor::Unknown));
  ++destroyParams->scoreAdded;
}

void CollectPointsAction::OnIslandDestroy(const IslandDestruction& island) {
  const Settings& tuning = settings();
  if (!tuning.enabled || island.allSlots.empty()) return;

  // localPosition starts at zero and serves as a running sum over the cells until it is replaced
  // below.
  InitArguments popup{.game = island.game};
  std::vector<const Slot*>& withGoals = *slotsWithGoals;
  // The list outlives the call, so cells from the previous island have to be dropped first.
  withGoals.clear();
  for (Slot* slot : island.allSlots) {
    popup.localPosition += slot->localPositionOfCenter();
    if (island.game->goals.FreshActionScoreForDestroyingSlot(slot).goalsCount > 0) withGoals.push_back(slot);
    // The last cell that still has a chip sets the colour; if none has one, it stays Unknown.
    if (slot->chip()) popup.itemColor = slot->chip()->itemColor;
  }
  // Each goal cell gets a popup of its own with the flat count, and the island as a whole then
  // gets none.
  for (const Slot* slot : withGoals) Spawn(PopupAt(*slot, tuning.count, popup.itemColor));

  const Slot* powerupSlot = island.slotWherePowerupIsCreated;
  if (!withGoals.empty() || (powerupSlot && !tuning.enableForPowerupCreate)) return;
  const int size = static_cast<int>(island.allSlots.size());
  // Without a powerup the popup sits at the average of the cells: centres at x = 1, 2 and 3 put it
  // at 2. The early return for an empty island keeps the divisor above 0.
  popup.localPosition =
      powerupSlot ? powerupSlot->localPositionOfCenter() : popup.localPosition / static_cast<float>(size);
  // A powerup island is paid by size: 4 cells at 100 make 400, or 800 as the move's second match.
  // A plain island earns one count whatever its size, times the same multiplier.
  popup.SetCount(powerupSlot ? size * tuning.powerupCount : tuning.count,
                 island.game->board->currentMoveMatches());
  Spawn(popup);
}

Routine CollectPointsAction::Run() {
  transformToMove = initArguments.game->CreatePointsDisplay();
  if (!transformToMove) co_return;
  transformToMove->SetLocalPosition(initArguments.localPosition);
  transformToMove->SetText(std::to_string(initArguments.count));
  transformToMove->SetColor(settings().GetColor(initArguments.itemColor));
  transformToMove->gameObject().SetActive(true);

  Routine appear = Appear();
  co_await appear;
  // Counted between the two phases, so the score changes once the popup is fully shown and does
  // not wait for the drift.
  initArguments.game->OnScoreAdded(initArguments.count);
  Routine drift = Drift();
  co_await drift;
  transformToMove->RemoveFromGame();
}

Routine CollectPointsAction::Appear() {
  const Settings& tuning = settings();
  // With maxMatches at 4 and a matchesCount of 2 the bonus is 0.5, so the popup grows to halfway
  // between scaleTo and scaleToEnd. Popups that skip SetCount have 0 and use scaleTo.
  const float bonus =
      InverseLerp(0, static_cast<float>(tuning.maxMatches), static_cast<float>(initArguments.matchesCount));
  const float endScale =
      initArguments.isBlocker ? tuning.scaleToBlocker : Lerp(tuning.scaleTo, tuning.scaleToEnd, bonus);
  for (PhaseClock phase(tuning.appearDuration); phase.AdvanceThroughEnd(deltaTime);) {
    transformToMove->SetLocalScale(
        Vec3{LerpUnclamped(tuning.scaleFrom, endScale, tuning.scaleCurve.Evaluate(phase.progress()))});
    // Alpha follows plain progress, while the scale above follows its curve and may overshoot.
    transformToMove->SetAlpha(Lerp(tuning.fadeFrom, tuning.fadeTo, phase.progress()));
    co_await nextFrame;
  }
}

Routine CollectPointsAction::Drift() {
  const Settings& tuning = settings();
  const Vec3 start = transformToMove->localPosition();
  for (PhaseClock phase(tuning.travelDuration); phase.AdvanceThroughEnd(deltaTime);) {
    // Measured from the fixed start instead of the last frame's position, so the path does not
    // depend on the frame rate.
    transformToMove->SetLocalPosition(start + tuning.travelOffset * phase.progress());
    // Fading starts from fadeTo, the alpha that Appear ends on, so a curve that begins at 0 gives
    // no visible jump.
    transformToMove->SetAlpha(
        Lerp(tuning.fadeTo, tuning.finalAlpha, tuning.travelFadeCurve.Evaluate(phase.progress())));
    co_await nextFrame;
  }
}

}  // namespace rivetta::NXMatch3
