/*
 * Turns match islands into destroyed cells, hit neighbours and new powerups. ProcessMatches offers
 * each island to ProcessIsland, which builds one shared set of destroy parameters and then either
 * finishes at once for a swap or goes through DestroyCascade. Both routes end in
 * FinishDestroySlots, directly or when the holding action calls back. The combo counter on the
 * board links the steps: islands read it while they are processed, and it advances once
 * afterwards.
 */
#include "match3/game/moves/MatchProcessor.h"

#include <algorithm>

#include "match3/game/Match3Game.h"
#include "match3/game/actions/matches/CreatePowerupAction.h"
#include "match3/game/actions/matches/DestroyMatchingIslandAction.h"
#include "match3/game/actions/matches/DestroyMatchingIslandBlinkAction.h"
#include "match3/game/actions/matches/IslandDestruction.h"
#include "match3/game/actions/swap/SwapParams.h"
#include "match3/game/previews/AffectorSettings.h"
#include "match3/model/board/Slot.h"
#include "match3/model/chips/Chip.h"
#include "match3/model/matching/Matches.h"
#include "match3/model/obstacles/lights/BoltCollection.h"
#include "match3/view/effects/LightingBolt.h"
#include "match3/view/flights/CollectPointsAction.h"

namespace rivetta::NXMatch3 {

namespace {

// The first of the positions that the island covers.
Slot* FirstCovered(const Match3Game& game, const Island& island,
                   std::initializer_list<IntVector2> positions) {
  // The order of the list is the priority: the first covered position wins even when the island
  // covers several.
  for (IntVector2 position : positions) {
    if (island.ContainsPosition(position)) return game.GetSlot(position);
  }
  return nullptr;
}

// Null when the island makes no powerup, or its cells allow none.
Slot* PowerupSlot(const Match3Game& game, const Island& island, const SwapParams* swap) {
  const auto& slots = island.allSlots();
  // A single cell that forbids powerup creation blocks it for the whole island.
  if (!island.isCreatingPowerup() ||
      std::ranges::any_of(slots, &Slot::isCreatePowerupWithThisSlotSuspended)) {
    return nullptr;
  }
  // A swap puts the powerup where the finger went, or failing that where it came from.
  Slot* slot = swap ? FirstCovered(game, island, {swap->swipeToPosition, swap->startPosition}) : nullptr;
  // Without a swap, or when the island covers neither end, the cell that moved last is taken. With
  // move frames 40, 52 and 52 it is the first of the two at 52. The island must have at least one
  // cell.
  if (!slot) slot = std::ranges::max(slots, {}, &Slot::lastMoveFrameIndex);
  // No other cell is tried when the chosen one refuses, so the island then makes no powerup.
  return slot->isPowerupReplacementSuspended() ? nullptr : slot;
}

bool IsChipArrivingBeside(const Matches& matches, const Island& island) {
  const auto isArriving = [&](const Slot* slot) {
    // A neighbour counts as arriving when its chip cannot be matched at the moment and it belongs
    // to no island of this search.
    return slot->chip() && slot->chip()->isSlotMatchingSuspended() && !matches.GetIsland(slot->position);
  };
  return std::ranges::any_of(island.allSlots(), [&](const Slot* slot) {
    return std::ranges::any_of(slot->neigbourSlots(), isArriving);
  });
}

void TakePreviewBolts(const Match3Game& game, const Island& island, SwapParams& swap, BoltCollection& bolts) {
  // The starting cell has priority here, the reverse of the choice in PowerupSlot. Only that one
  // cell's record is emptied; bolts in other records stay in the export.
  const Slot* swiped = FirstCovered(game, island, {swap.startPosition, swap.swipeToPosition});
  if (auto* preview = swiped ? swap.affectorExport()->GetInputAffectorForSlot(swiped) : nullptr) {
    preview->PutAllBoltsIn(bolts);
  }
}

bool HoldsGoalChip(const Slot* slot) { return slot->chip() && slot->chip()->isPartOfActiveGoal(); }

}  // namespace

void MatchProcessor::ProcessMatches(const Matches& matches, const std::shared_ptr<SwapParams>& swapParams) {
  bool isAnyTaken = false;
  // The compound assignment does not short-circuit, so later islands are still processed after one
  // has been taken.
  for (const Island* island : matches.islands) isAnyTaken |= ProcessIsland(matches, *island, swapParams);
  if (!isAnyTaken) return;

  game.ApplySlotGravityForAllSlots();
  auto& combo = game.board->matchCounter;
  // Restarted and counted once for a search, however many islands it took. With the count at 2,
  // two islands taken together both carry combo index 2, and the next search starts at 3.
  combo.timeLeft = combo.window;
  ++combo.eventCount;
}

bool MatchProcessor::ProcessIsland(const Matches& matches, const Island& island,
                                   const std::shared_ptr<SwapParams>& swapParams) {
  // An island next to a chip still on its way waits, so that the chip can join it. Swaps never
  // wait.
  if (!swapParams && IsChipArrivingBeside(matches, island)) return false;

  Slot* powerupSlot = PowerupSlot(game, island, swapParams.get());
  auto params = std::make_shared<SlotDestroyParams>();
  params->matchIsland = island;
  params->isFromSwap = island.isFromSwap;
  // Set before any cell is destroyed, since the cells receive these same parameters.
  params->isCreatingPowerupFromThisMatch = powerupSlot != nullptr;
  params->isHavingCarpet = std::ranges::any_of(island.allSlots(), &Slot::canCarpetSpreadFromHere);
  params->swapParams = swapParams;

  IslandDestruction destruction{.game = &game,
                                .allSlots = island.allSlots(),
                                .slotDestroyParams = std::move(params),
                                .slotWherePowerupIsCreated = powerupSlot,
                                .powerupToCreate = island.powerupToCreate(),
                                .matchComboIndex = game.board->matchCounter.eventCount};
  if (swapParams) {
    // The bolts must be in the collection before the finish, which copies it and clears the copy
    // at its end.
    TakePreviewBolts(game, island, *swapParams, destruction.boltCollection);
    FinishDestroySlots(destruction);
  } else {
    DestroyCascade(std::move(destruction));
  }
  return true;
}

void MatchProcessor::DestroyCascade(IslandDestruction island) {
  const bool createsPowerup = island.slotWherePowerupIsCreated != nullptr;
  const bool hitsObstacles = Slot::HasNeighboursAffectedByMatchingSlots(island.allSlots, &game);
  const bool canBlink = DestroyMatchingIslandBlinkAction::settings().useBlink;
  // A powerup always gets bolts. Otherwise an island beside obstacles gets them only if blinking
  // is off, and one without obstacles follows the setting. For example, obstacles with blinking on
  // lead to the blink action, while no obstacles with both settings off finishes immediately.
  const bool showsBolts =
      createsPowerup || (hitsObstacles ? !canBlink : SwipeAffector::settings().autoMatchesProduceLighting);

  if (showsBolts) {
    game.board->actionManager.Start<DestroyMatchingIslandAction>(std::move(island));
  } else if (canBlink) {
    game.board->actionManager.Start<DestroyMatchingIslandBlinkAction>(std::move(island));
  } else {
    FinishDestroySlots(island);
  }
}

void MatchProcessor::FinishDestroySlots(const IslandDestruction& island) {
  const bool createsPowerup = island.slotWherePowerupIsCreated != nullptr;
  // The plain match sound gives way when a powerup is made or a goal chip is collected. It has to
  // be decided before the destruction, while the chips can still be read from their cells.
  if (!createsPowerup && std::ranges::none_of(island.allSlots, HoldsGoalChip)) {
    game.Play(SFXType::PlainMatch, island.matchComboIndex);
  }
  CollectPointsAction::OnIslandDestroy(island);

  for (Slot* slot : island.allSlots) slot->OnDestroySlot(island.slotDestroyParams);
  game.board->AddMatch();
  if (!island.slotDestroyParams->isNeigbourDestroySuspended) HitNeighbours(island);
  // The island is const, so the powerup creation marks its used bolts in this copy.
  BoltCollection bolts = island.boltCollection;
  if (createsPowerup) CreatePowerup(island, bolts);

  GameStats& stats = game.board->gameStats;
  const bool isFromUser = island.slotDestroyParams->isFromSwap;
  ++(isFromUser ? stats.matchesFromUser : stats.matchesFromInertion);
  if (createsPowerup) ++(isFromUser ? stats.powerupsCreatedFromUser : stats.powerupsCreatedFromInertion);
  // Cleared last, because CreatePowerup still looks bolts up in the collection.
  bolts.Clear();
}

void MatchProcessor::HitNeighbours(const IslandDestruction& island) {
  destroyNeighbourSlots.clear();
  for (Slot* slot : island.allSlots) {
    // This cell passes no hit on, but a neighbour it shares with another cell of the island can
    // still be hit through that one.
    if (island.slotDestroyParams->IsNeigborDestraySuspended(slot)) continue;
    for (Slot* neighbour : slot->neigbourSlots()) {
      // Cells of the island itself are left out, and a neighbour already listed is not added
      // again. If A and B both touch N, only the pair of A and N is kept.
      const bool isTaken =
          std::ranges::count(island.allSlots, neighbour) > 0 ||
          std::ranges::count(destroyNeighbourSlots, neighbour, &SlotDestroyNeighbour::neighbourSlot) > 0;
      if (!isTaken) destroyNeighbourSlots.push_back({slot, neighbour});
    }
  }
  // The hits start only after the list is complete, so their effects on the board cannot change
  // who is on it.
  for (const auto& [slotBeingDestroyed, neighbourSlot] : destroyNeighbourSlots) {
    neighbourSlot->OnDestroyNeighbourSlot(slotBeingDestroyed, island.slotDestroyParams);
  }
}

void MatchProcessor::CreatePowerup(const IslandDestruction& island, BoltCollection& bolts) {
  auto creation = std::make_shared<CreatePowerupAction>();
  for (const auto& chip : island.slotDestroyParams->chipsAvailableForPowerupCreateAnimation) {
    // The chip is matched to its bolt by the cell it was last connected to, which remains known
    // after the chip has left it.
    LightingBolt* bolt = bolts.GetBoltEndingOnSlot(chip->lastConnectedSlot);
    bolts.AddUsedBolt(bolt);
    creation->AddChip(chip, bolt);
  }
  creation->Init({.game = &game,
                  .positionWherePowerupWillBeCreated = island.slotWherePowerupIsCreated->position,
                  .powerupToCreate = island.powerupToCreate});
  game.board->actionManager.AddAction(std::move(creation));
}

}  // namespace rivetta::NXMatch3
