// What destroying each cell would do for the goals, and which cells a missile should fly to.

#include <algorithm>
#include <optional>

#include "match3/game/Match3Game.h"
#include "match3/model/board/Slot.h"
#include "match3/model/chips/Chip.h"
#include "match3/model/goals/Match3Goals.h"
#include "match3/model/obstacles/spreading/CarpetSpread.h"

namespace rivetta::NXMatch3 {
namespace {

// Lifting off, a missile hits its own cell and the four beside it, and takes their carpet along.
bool TakesCarpetAlong(const Slot* origin) {
  // A null origin takes no carpet, so carpet then adds nothing to a target's rating.
  return origin && (origin->canCarpetSpreadFromHere() ||
                    std::ranges::any_of(origin->neigbourSlots(), &Slot::canCarpetSpreadFromHere));
}

}  // namespace

bool Match3Goals::SlotData::IsDestroyable(int additionalLevelsDown) const {
  if (!slot || slot->isDestroySuspended()) return false;
  // With two levels spoken for, a cell whose maxBlockerLevel is 2 still qualifies and one of level
  // 1 does not. With none spoken for, a cell without blockers qualifies as well.
  const int levelsSpokenFor = additionalLevelsDown + slot->IsAboutToBeDestroyedLocksCount();
  return levelsSpokenFor == 0 || slot->maxBlockerLevel() >= levelsSpokenFor;
}

// Works in two passes, because MarkWayDown writes to the rows of cells other than the pickup's
// own: every row must exist, with its own score filled in, before the first way down is marked.
void Match3Goals::FillSlotData(Match3Game* game) {
  board = game->board.get();
  slotData.clear();
  for (Slot* slot : board->slots) {
    // A null cell gets a row too. Rows are looked up by board->Index, so they must stay in step
    // with board->slots.
    SlotData& data = slotData.emplace_back(slot);
    if (!slot) continue;
    for (const auto& goal : goals) {
      const int score = goal->ScoreForSlot(slot);
      data.score += score;
      if (goal->config.chipType == ChipType::Chip) data.chipScore += score;
    }
    data.carpetScore = board->carpet.IsPossibleToAddCarpet(slot->position) ? 1 : 0;
    data.blockingLevel = slot->totalBlockerLevel();
    data.isAvailableToSelect = data.score > 0;
  }

  for (Slot* slot : board->slots) {
    if (!slot || !slot->chip() || !slot->chip()->isFallingPickupElement()) continue;
    for (const auto& goal : goals) {
      if (goal->IsPartOfGoal(slot->chip()->goalKey())) MarkWayDown(slot);
    }
  }
}

// Clearing what lies under a falling pickup brings it down, and the nearer to it the better.
void Match3Goals::MarkWayDown(Slot* pickupSlot) {
  wayDown.clear();
  // On a board of 9 by 7, nearness is 9 at the pickup's own cell, 8 at the next and 7 at the one
  // after. On a way longer than that it drops below zero, and the max further down then keeps the
  // row's earlier value.
  int nearness = std::max(board->size.x, board->size.y);
  for (Slot* slot = pickupSlot; slot; slot = slot->NextSlotToPushToWithoutSandflow(), --nearness) {
    // A way that leads back to a cell already passed would never end. Stopping here also keeps one
    // pickup from raising a cell's score twice in a single walk.
    if (std::ranges::count(wayDown, slot) > 0) return;
    wayDown.push_back(slot);

    const Chip* chip = slot->chip();
    const bool isBlocked = slot->totalBlockerLevelForFalling() > 0;
    // A cell without a blocker that holds neither a plain chip nor a pickup offers nothing to
    // clear. It is passed over unmarked, but nearness still drops by one for it.
    if (!isBlocked && !(chip && (chip->chipType == ChipType::Chip || chip->isPickupElement()))) continue;

    SlotData& data = slotData[board->Index(slot->position)];
    ++data.score;
    data.isAvailableToSelect = true;
    data.fallingPickupScore = std::max(data.fallingPickupScore, nearness);
    // Nothing falls past this cell until its blocker is gone, so clearing cells further down would
    // not help yet.
    if (isBlocked) return;
  }
}

// Null stands for "worth nothing" and covers a null cell, a table not yet filled and a cell that
// IsDestroyable rejects. The callers then add no score for the cell.
const Match3Goals::SlotData* Match3Goals::DestroyableData(const Slot* slot) const {
  if (!slot || slotData.empty()) return nullptr;
  const SlotData& data = slotData[board->Index(slot->position)];
  return data.IsDestroyable() ? &data : nullptr;
}

ActionScore Match3Goals::NeighboursScore(const Slot& slot) const {
  ActionScore score;
  for (const Slot* neighbour : slot.neigbourSlots()) {
    // Leaves includeNeighbours at false, which keeps the sum to the cells directly beside this
    // one; passing true would send two neighbouring cells back and forth into each other without
    // end.
    if (neighbour->isDestroyedByMatchingNextTo()) score += ActionScoreForDestroyingSlot(neighbour, false);
  }
  return score;
}

ActionScore Match3Goals::ActionScoreForDestroyingSlot(const Slot* slot, bool isHavingCarpet,
                                                      bool includeNeighbours) const {
  ActionScore score = slot && includeNeighbours ? NeighboursScore(*slot) : ActionScore{};
  if (const SlotData* data = DestroyableData(slot))
    score += data->Score(data->isAvailableToSelect, isHavingCarpet);
  return score;
}

ActionScore Match3Goals::ActionScoreForDestroyingSwitchingSlots(const Slot* exchangeSlot,
                                                                const Slot* slotToSwipe, bool isHavingCarpet,
                                                                bool includeNeighbours) const {
  ActionScore score = exchangeSlot && includeNeighbours ? NeighboursScore(*exchangeSlot) : ActionScore{};
  const SlotData* data = DestroyableData(exchangeSlot);
  if (data && slotToSwipe) {
    // Read without the IsDestroyable test, since this cell only gives up its chip and is not the
    // one destroyed.
    const SlotData& swiped = slotData[board->Index(slotToSwipe->position)];
    // Takes out the share of the chip that leaves exchangeSlot and puts in that of the chip that
    // arrives. With a score of 1 that is all chipScore, a swiped chip worth 0 gives 1 - 1 + 0 = 0
    // and no goal advances, while one worth 1 gives 1 and a goal does.
    score += data->Score(data->score - data->chipScore + swiped.chipScore > 0, isHavingCarpet);
  }
  return score;
}

// Each part is a yes or no turned into 1 or 0, so goalsCount is at most 2 and a blocker of three
// levels is still one obstacle.
ActionScore Match3Goals::SlotData::Score(bool advancesAGoal, bool hasCarpet) const {
  return {.goalsCount = advancesAGoal + (hasCarpet && carpetScore > 0),
          .obstaclesDestroyed = blockingLevel > 0};
}

// Counts on another scale than the table: each goal that wants the cell adds one, and each blocker
// level is an obstacle of its own. The two kinds of score should not be compared with each other.
ActionScore Match3Goals::FreshActionScoreForDestroyingSlot(Slot* slot) const {
  if (!slot) return {};
  const auto wantsIt = [slot](const auto& goal) {
    return slot->IsCompatibleWithPickupGoal(goal->config.chipTypeDef());
  };
  return {.goalsCount = static_cast<int>(std::ranges::count_if(goals, wantsIt)),
          .obstaclesDestroyed = slot->totalBlockerLevel()};
}

// True as soon as the hit advances a goal, not just when it finishes one. Carpet is left out, so a
// cell that matters for carpet alone does not count.
bool Match3Goals::IsDestroyingSlotCompleatingAGoal(const Slot* slot, bool includeNeighbours) const {
  return ActionScoreForDestroyingSlot(slot, false, includeNeighbours).goalsCount > 0;
}

// `value` rates a cell that is worth a missile, or answers nothing to rule it out.
template <class Value>
const std::vector<Slot*>& Match3Goals::BestTargets(bool hasCarpet, Value value) {
  std::optional<int> best;
  const auto offer = [&](Slot* slot, std::optional<int> rating) {
    // An empty optional ranks below every number, so the first rating is always taken. Ratings of
    // 3, 5, 5 and 4 leave the two cells rated 5.
    if (!rating || rating < best) return;
    if (rating > best) bestSlotsForSeekingMissle.clear();
    best = rating;
    bestSlotsForSeekingMissle.push_back(slot);
  };

  bestSlotsForSeekingMissle.clear();
  for (const SlotData& data : slotData) {
    const bool isWanted = data.isAvailableToSelect || (hasCarpet && data.carpetScore > 0);
    if (isWanted && data.IsDestroyable()) offer(data.slot, value(data));
  }
  // Even a rating of 0 sets `best`, so blocker levels never compete with ratings that came from
  // goals.
  if (best) return bestSlotsForSeekingMissle;

  // No goal can be helped, so the thickest blockers will do.
  for (const SlotData& data : slotData) {
    if (data.blockingLevel > 0) offer(data.slot, data.blockingLevel);
  }
  return bestSlotsForSeekingMissle;
}

const std::vector<Slot*>& Match3Goals::BestSlotsForSeekingMissle(Match3Game* game, const Slot* origin) {
  FillSlotData(game);
  const bool hasCarpet = TakesCarpetAlong(origin);
  return BestTargets(hasCarpet, [&](const SlotData& target) {
    // A cell in a pickup's way at nearness 8, with no score of its own, rates 1 + 8 = 9 and so
    // beats a cell that scores 2 for a goal.
    return target.TotalScore(hasCarpet) + target.fallingPickupScore;
  });
}

const std::vector<Slot*>& Match3Goals::BestSlotsForSeekingMissleWithChip(Match3Game* game, const Slot* origin,
                                                                         ChipType otherChipType) {
  FillSlotData(game);
  const bool hasCarpet = TakesCarpetAlong(origin);
  return BestTargets(hasCarpet, [&](const SlotData& target) -> std::optional<int> {
    // Rules the origin out altogether; a rating of 0 would leave it in the running when no cell
    // does better.
    if (target.slot == origin) return std::nullopt;
    ActionScore score;
    for (const Slot* slot : game->GetAreaOfEffect(otherChipType, target.slot->position)) {
      const SlotData& hit = slotData[board->Index(slot->position)];
      score.goalsCount += hit.TotalScore(hasCarpet) + target.fallingPickupScore;
      // A blocker counts here only where the cell has no score, so a cell that serves a goal is
      // not credited twice.
      if (hit.score == 0 && hit.blockingLevel > 0) ++score.obstaclesDestroyed;
    }
    // Goals weigh double: a goalsCount of 3 and one other blocker rate 1 + 2 * 3 = 7.
    return score.GoalsAndObstaclesScore(2);
  });
}

}  // namespace rivetta::NXMatch3
