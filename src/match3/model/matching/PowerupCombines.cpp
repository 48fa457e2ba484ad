/*
 * Lists pairs of neighbouring cells whose contents combine when swapped, names each combination
 * and estimates its score. The kind of a combination is not stored but worked out from the chips
 * that stand in the two cells when it is asked for, so an entry is meaningful only while those
 * chips stay. For a score, Estimate first fills the list of affected cells, and GetActionScore
 * then adds up the goals' score for each of them.
 */
#include "match3/model/matching/PowerupCombines.h"

#include <algorithm>
#include <iterator>

#include "match3/game/Match3Game.h"
#include "match3/model/board/Slot.h"
#include "match3/model/chips/Chip.h"
#include "match3/model/matching/RecordPool.h"

namespace rivetta::NXMatch3 {
namespace {

// What a combination is expected to hit, into the list; a cell that is hit twice is listed twice.
// Answers how many missiles it sends, each expected to find a goal.
class Estimate {
 public:
  // The list is borrowed from the caller and emptied, so each new estimate replaces the last one.
  explicit Estimate(std::vector<Slot*>& slots) : slots(slots) { slots.clear(); }

  void Add(const std::vector<Slot*>& area) { slots.insert(slots.end(), area.begin(), area.end()); }

  // The disco ball turns its best colour into powerups of the type; rockets alternate in direction.
  int Conversion(Match3Game& game, ChipType type) {
    int missileCount = 0;
    // Every converted cell adds the area of its own powerup. With rockets, three cells give
    // horizontal, vertical and horizontal, since the type is turned after each use; with missiles,
    // three cells also give a count of 3.
    for (const Slot* slot : game.SlotsInDiscoBallDestroy(game.BestItemColorForDiscoBomb(true), true)) {
      Add(game.GetAreaOfEffect(type, slot->position));
      if (type == ChipType::SeekingMissle) ++missileCount;
      if (IsRocket(type)) type = TurnedRocket(type);
    }
    return missileCount;
  }

  int Carry(Match3Game& game, Match3Goals& goals, const PowerupCombine& combine) {
    // Only combinations of a missile with a rocket or a bomb come here, so without a rocket the
    // load is a bomb.
    const ChipType carried = combine.Count(ChipType::HorizontalRocket) > 0 ? ChipType::HorizontalRocket
                             : combine.Count(ChipType::VerticalRocket) > 0 ? ChipType::VerticalRocket
                                                                           : ChipType::Bomb;
    Add(game.GetSeekingMissleArea(combine.exchangeSlot->position));
    const std::vector<Slot*>& targets = goals.BestSlotsForSeekingMissle(&game, combine.exchangeSlot);
    // The load goes off at the first of the best targets. Without a target, only the area around
    // the exchange cell is counted.
    if (!targets.empty()) Add(game.GetAreaOfEffect(carried, targets.front()->position));
    // No missile is reported, because the cells at its target are already in the list and get
    // scored there. Counting it too would credit the same hit twice.
    return 0;
  }

  int Combine(Match3Game& game, Match3Goals& goals, const PowerupCombine& combine) {
    const IntVector2 centre = combine.exchangeSlot->position;
    switch (combine.combineType()) {
      case CombineType::DoubleSeekingMissle: Add(game.GetSeekingMissleArea(centre)); return 3;
      case CombineType::DoubleRocket: Add(game.GetCross(centre, 0)); break;
      case CombineType::DoubleBomb: Add(game.GetArea(centre, 3)); break;
      case CombineType::DoubleDiscoBall: Add(game.GetAllPlayingSlots()); break;
      case CombineType::DiscoBallColor: {
        // The colour is read from the exchange cell: Fill puts the disco ball in the powerup cell
        // when it pairs it with a colour chip.
        const Chip* chip = combine.exchangeSlot->chip();
        if (chip->canFormColorMatches()) Add(game.SlotsInDiscoBallDestroy(chip->itemColor, false));
        break;
      }
      case CombineType::DiscoBallSeekingMissle: return Conversion(game, ChipType::SeekingMissle);
      case CombineType::DiscoBallRocket: return Conversion(game, ChipType::HorizontalRocket);
      case CombineType::DiscoBallBomb: return Conversion(game, ChipType::Bomb);
      case CombineType::RocketBomb: Add(game.GetCross(centre, 1)); break;
      case CombineType::RocketSeekingMissle:
      case CombineType::BombSeekingMissle: return Carry(game, goals, combine);
      case CombineType::Unknown: break;
    }
    return 0;
  }

 private:
  std::vector<Slot*>& slots;
};

}  // namespace

bool PowerupCombine::IsChipType(const Slot* slot, ChipType type) {
  return slot && slot->chip() && slot->chip()->chipType == type;
}

bool PowerupCombine::IsChipType(const Slot* slot, ChipType type, ChipType otherType) {
  return IsChipType(slot, type) || IsChipType(slot, otherType);
}

int PowerupCombine::Count(ChipType type) const {
  // Each test adds 0 or 1, so the result runs from 0 to 2; an empty or null slot adds 0.
  return IsChipType(powerupSlot, type) + IsChipType(exchangeSlot, type);
}

int PowerupCombine::Count(ChipType type, ChipType otherType) const {
  // A horizontal and a vertical rocket together give 2, which lets combineType treat them as a
  // pair of rockets.
  return IsChipType(powerupSlot, type, otherType) + IsChipType(exchangeSlot, type, otherType);
}

// There are just two cells, so at most one of these tests can hold and their order does not affect
// the answer. A disco ball beside a vertical rocket gives discoBalls 1 and rockets 1, hence
// DiscoBallRocket. A pair that fits no test is Unknown.
CombineType PowerupCombine::combineType() const {
  const int missiles = Count(ChipType::SeekingMissle);
  const int rockets = Count(ChipType::HorizontalRocket, ChipType::VerticalRocket);
  const int bombs = Count(ChipType::Bomb);
  const int discoBalls = Count(ChipType::DiscoBall);

  if (missiles == 2) return CombineType::DoubleSeekingMissle;
  if (rockets == 2) return CombineType::DoubleRocket;
  if (bombs == 2) return CombineType::DoubleBomb;
  if (discoBalls == 2) return CombineType::DoubleDiscoBall;
  if (discoBalls && Count(ChipType::Chip)) return CombineType::DiscoBallColor;
  if (discoBalls && missiles) return CombineType::DiscoBallSeekingMissle;
  if (discoBalls && rockets) return CombineType::DiscoBallRocket;
  if (discoBalls && bombs) return CombineType::DiscoBallBomb;
  if (rockets && missiles) return CombineType::RocketSeekingMissle;
  if (rockets && bombs) return CombineType::RocketBomb;
  if (bombs && missiles) return CombineType::BombSeekingMissle;
  return CombineType::Unknown;
}

ActionScore PowerupCombine::GetActionScore(Match3Game* game, Match3Goals& goals) const {
  // This has to come first, as it fills the list that the following lines read.
  const int missileCount = Estimate(affectedSlotsList).Combine(*game, goals, *this);
  const bool isHavingCarpet = std::ranges::any_of(affectedSlotsList, &Slot::canCarpetSpreadFromHere);
  const bool hitsNeighbours = combineType() == CombineType::DiscoBallColor;

  // The missiles' expected goals are the starting value. Two missiles start at 3, and the cells
  // around the exchange cell are added to that. A cell listed twice is scored twice.
  ActionScore score{.goalsCount = missileCount};
  for (const Slot* slot : affectedSlotsList) {
    score += goals.ActionScoreForDestroyingSlot(slot, isHavingCarpet, hitsNeighbours);
  }
  return score;
}

void PowerupCombines::Fill(const Match3Game* game) {
  ReturnToPool();
  for (Slot* slot : game->board->slots) {
    if (!IsValidPowerupInSlot(slot)) continue;
    const ChipType type = slot->chip()->chipType;
    for (Slot* neighbour : slot->neigbourSlots()) {
      // The neighbour is judged by what the moved powerup accepts, and a wall between the two
      // cells rules the pair out.
      if (!IsValidPowerupInSlot(type, neighbour) || Slot::IsPathBlockedBetween(slot, neighbour)) continue;
      GetCombineFromPool().Init(slot, neighbour);
      if (type != ChipType::DiscoBall) GetCombineFromPool().Init(neighbour, slot);
    }
  }
}

void PowerupCombines::ReturnToPool() { ReturnAllToPool(combines, combinesPool); }

PowerupCombine& PowerupCombines::GetCombineFromPool() { return TakeFromPool(combines, combinesPool); }

const std::vector<PowerupCombine>& PowerupCombines::FilterCombines(CombineType type) {
  // The result holds copies in a list that the next call overwrites.
  filteredCombines.clear();
  std::ranges::copy_if(combines, std::back_inserter(filteredCombines),
                       [type](const PowerupCombine& combine) { return combine.combineType() == type; });
  return filteredCombines;
}

bool PowerupCombines::IsValidPowerupInSlot(const Slot* slot) {
  return slot && slot->chip() && slot->chip()->isPowerup() && !slot->isSlotSwapSuspended();
}

bool PowerupCombines::IsValidPowerupInSlot(ChipType movedPowerup, const Slot* neighbour) {
  // Other powerups combine only with a powerup. A disco ball also takes a chip that can form
  // colour matches, but refuses a cell locked for a disco bomb.
  if (movedPowerup != ChipType::DiscoBall) return IsValidPowerupInSlot(neighbour);
  const Chip* chip = neighbour ? neighbour->chip() : nullptr;
  // A chip was found only if the neighbour exists, so testing the chip first also guards the uses
  // of the neighbour that follow.
  return chip && (chip->isPowerup() || chip->canFormColorMatches()) && !neighbour->isSlotSwapSuspended() &&
         !neighbour->isLockedForDiscoBomb();
}

}  // namespace rivetta::NXMatch3
