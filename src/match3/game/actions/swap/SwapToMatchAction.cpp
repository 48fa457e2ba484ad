/*
 * Carries out a player's swap of two cells, from the slide to its consequences. If the preview has
 * left actions, Run just commits those. Otherwise two powerups meet and start a PowerupMix, while
 * any other pair trades places and PlayOutExchange looks for matches or a powerup to set off; if
 * it finds neither, the chips are put back. Both cells are locked from Init on, and each path has
 * to unlock them before it matches or destroys anything. The move is reported to the game only
 * when the swap has an effect.
 */
#include "match3/game/actions/swap/SwapToMatchAction.h"

#include <algorithm>
#include <utility>

#include "match3/game/Match3Game.h"
#include "match3/game/actions/disco/DiscoBallDestroyAction.h"
#include "match3/game/actions/disco/DiscoParams.h"
#include "match3/game/actions/swap/PowerupMix.h"
#include "match3/game/actions/swap/SwapChipsAction.h"
#include "match3/game/actions/swap/SwapParams.h"
#include "match3/game/pieces/ChipViews.h"
#include "match3/game/previews/AffectorSettings.h"
#include "match3/model/board/Slot.h"
#include "match3/model/chips/Chip.h"
#include "match3/model/matching/FindMatches.h"
#include "match3/model/matching/Matches.h"
#include "match3/model/obstacles/lights/LightSlotComponent.h"
#include "match3/model/settings/Match3Settings.h"
#include "match3/view/TransformBehaviour.h"
#include "match3/view/effects/Match3Particles.h"

namespace rivetta::NXMatch3 {

namespace {

void PlaceViewAt(Chip* chip, const Slot* slot) {
  if (TransformBehaviour* view = ViewOf(chip)) view->SetLocalPosition(slot->localPositionOfCenter());
}

// Takes back the displacement that a held preview has left on a cell.
void Calm(Slot* slot) {
  // The offset, its previous value, the integrator and the view are zeroed together, so that none
  // of them still holds the old displacement.
  slot->offsetPosition = slot->prevOffsetPosition = Vec3{0};
  slot->positionIntegrator.SetPosition(Vec3{0});
  if (TransformBehaviour* view = ChipViewIn(slot)) view->SetSlotOffsetPosition(Vec3{0});
}

}  // namespace

const SwapToMatchAction::Settings& SwapToMatchAction::settings() {
  return Match3Settings::instance().Get<Settings>("swapToMatchActionSettings");
}

void SwapToMatchAction::Init(SwapActionProperties properties) {
  swapProperties = std::move(properties);
  slot1 = swapProperties.slot1;
  slot2 = swapProperties.slot2;
  game = slot1->game;

  slotLock = lockContainer.NewLock();
  slotLock->isChipGravitySuspended = true;
  slotLock->isSlotGravitySuspended = true;
  // This lock also suspends destruction and matching in the two cells, which is why it is released
  // before any result of the swap is played out.
  slotLock->isDestroySuspended = true;
  slotLock->isSlotMatchingSuspended = true;
  LockBothSlots();
}

void SwapToMatchAction::LockBothSlots() {
  slotLock->LockSlot(slot1);
  slotLock->LockSlot(slot2);
}

Routine SwapToMatchAction::Run() {
  // The preview has already prepared the outcome, so the slide, the lights and the search for
  // matches are all skipped.
  if (swapProperties.switchSlotsArgument.affectorExport()->hasActions()) {
    CommitPreviewedMove();
    co_return;
  }

  slot1->light()->AddLight(settings().slot1LightIntensity);
  slot2->light()->AddLight(settings().slot2LightIntensity);

  // Held to the end: the list below still speaks of them after a match has taken them.
  const std::shared_ptr<Chip> chip1 = Shared(slot1->chip());
  const std::shared_ptr<Chip> chip2 = Shared(slot2->chip());
  PowerupList powerups;
  powerups.Add(chip1.get());
  powerups.Add(chip2.get());

  Routine swap = powerups.isMixingPowerups() ? DoSwapToMixPowerups(powerups) : DoSwap(powerups);
  co_await swap;
}

void SwapToMatchAction::CommitPreviewedMove() {
  slotLock->UnlockAll();
  game->OnUserMadeMove();
  swapProperties.switchSlotsArgument.affectorExport()->ExecuteActions();
}

// The list comes by value, so the coroutine has its own copy across its waits. The chips it points
// to are kept alive by Run.
Routine SwapToMatchAction::DoSwap(PowerupList powerups) {
  const bool isAlreadySwitched = swapProperties.switchSlotsArgument.isAlreadySwitched;
  if (!isAlreadySwitched) {
    Routine forward = Slide(slot2, slot1);
    co_await forward;
    // Slide has moved only the views. The chips change cells here, so that the search for matches
    // sees the new arrangement.
    Slot::SwitchChips(slot1, slot2, false);
  }
  slotLock->UnlockAll();

  // Only an exchange made here is undone. The chips go back first, so each view is then standing
  // over the other cell, and Slide(slot1, slot2) brings it home. No move is counted.
  if (!PlayOutExchange(powerups) && !isAlreadySwitched) {
    LockBothSlots();
    Slot::SwitchChips(slot1, slot2, false);
    Routine back = Slide(slot1, slot2);
    co_await back;
  }
  // Clears the bolts that are left. If a disco ball was started, it has taken them and the list is
  // empty by now.
  DiscoBallAffector::RemoveFromGame(swapProperties.bolts);
}

Routine SwapToMatchAction::DoSwapToMixPowerups(PowerupList powerups) {
  const bool hasCarpet = slot1->canCarpetSpreadFromHere() || slot2->canCarpetSpreadFromHere();
  // Normally both views meet on slot2, where the effect will start. An instant swap just puts each
  // view in the other's cell.
  Routine meet = Slide(slot2, swapProperties.isInstant ? slot1 : slot2);
  co_await meet;
  game->particles->CreateParticles(slot2, PositionType::BombCombine);

  // Released first: a blast hits its centre while it is being started, and this lock would shield it.
  slotLock->UnlockAll();
  // The mix only refers to the local list, which is enough because Start uses it before returning
  // and passes on shared pointers or plain values.
  PowerupMix{powerups, *slot2, hasCarpet, swapProperties.switchSlotsArgument.affectorExport()}.Start();
  game->OnUserMadeMove();
}

Routine SwapToMatchAction::Slide(Slot* target1, Slot* target2) {
  if (swapProperties.isInstant) {
    PlaceViewAt(slot1->chip(), target1);
    PlaceViewAt(slot2->chip(), target2);
    co_return;
  }

  SwapChipsAction::SwapChipsParams params{.game = game, .slot1 = slot1, .slot2 = slot2};
  // The two targets encode three movements: (slot2, slot1) trades places, (slot1, slot2) returns
  // both views home, and (slot2, slot2) brings them together, which needs explicit positions.
  params.moveToSpecificPos = target1 == target2;
  params.positionToMoveSlot1 = target1->position;
  params.positionToMoveSlot2 = target2->position;
  params.switchSlots = target1 != slot1;
  const auto movement = game->board->actionManager.Start<SwapChipsAction>(std::move(params));
  while (movement->isAlive) co_await nextFrame;
}

bool SwapToMatchAction::PlayOutExchange(const PowerupList& powerups) {
  const Matches& matches = game->board->findMatchesOutside.FindAllMatches();
  const bool hasMatch = matches.GetIsland(slot1->position) || matches.GetIsland(slot2->position);
  // Returning before anything has been changed lets DoSwap reverse the exchange without a trace.
  if (!hasMatch && !powerups.isActivatingPowerup()) return false;

  if (swapProperties.isInstant) CalmSlots(matches);
  game->OnUserMadeMove();

  // One object serves both the matches and the powerup, so whatever they set off shares the same
  // affector export.
  const std::shared_ptr<SwapParams> swapParams = NewSwapParams();
  if (hasMatch) {
    // The islands have to be marked before ProcessMatches uses them. If both cells belong to one
    // island, it is simply marked twice.
    for (const Slot* slot : {slot1, slot2}) {
      if (Island* island = matches.GetIsland(slot->position)) island->isFromSwap = true;
    }
    game->ProcessMatches(matches, swapParams);
  }

  // This comes in addition to a match: a rocket swapped with a colour chip that completes a line
  // goes off as well. Pairs of powerups do not get here, since Run sends them to
  // DoSwapToMixPowerups.
  if (powerups.isMixingDiscoBallWithColorElement()) {
    StartDiscoBall(powerups);
  } else if (powerups.isContainingSingleActivateablePowerup()) {
    auto destroyParams = std::make_shared<SlotDestroyParams>();
    destroyParams->isFromSwap = true;
    destroyParams->swapParams = swapParams;
    // The chip is asked for its cell, because after the exchange the powerup can be in either of
    // the two.
    powerups.FirstPowerup()->lastConnectedSlot->OnDestroySlot(destroyParams);
  }
  return true;
}

void SwapToMatchAction::CalmSlots(const Matches& matches) const {
  for (Slot* slot : {slot1, slot2}) {
    Calm(slot);
    // Cells matched along with the swapped ones are calmed too; a cell without an island is only
    // calmed itself.
    if (const Island* island = matches.GetIsland(slot->position))
      std::ranges::for_each(island->allSlots(), Calm);
  }
}

void SwapToMatchAction::StartDiscoBall(const PowerupList& powerups) {
  Chip* ball = powerups.PowerupOfType(ChipType::DiscoBall);
  DiscoParams disco;
  disco.InitWithItemColor(ball->lastConnectedSlot, game, powerups.mixingColor(), false);
  disco.originBomb = Shared(ball);
  disco.isInstant = swapProperties.isInstant;
  // Hands the bolts over and leaves an empty list, so that the clean-up at the end of DoSwap does
  // not remove bolts the disco ball is now using.
  disco.bolts = std::exchange(swapProperties.bolts, {});
  disco.affectorDuration = swapProperties.switchSlotsArgument.affectorDuration;
  game->board->actionManager.Start<DiscoBallDestroyAction>(std::move(disco));
}

std::shared_ptr<SwapParams> SwapToMatchAction::NewSwapParams() {
  return std::make_shared<SwapParams>(
      SwapParams{slot1->position, slot2->position, swapProperties.switchSlotsArgument.affectorExport()});
}

}  // namespace rivetta::NXMatch3
