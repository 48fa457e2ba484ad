/*
 * Judges one possible swipe by the patterns it completes. IsAcceptable() decides which patterns
 * may join the move, the counts of lines and squares then decide the match type and powerup, and
 * GetActionScore() adds up what the move does for the goals.
 */
#include "match3/model/matching/CompoundSlotsSet.h"

#include <algorithm>

#include "match3/game/Match3Game.h"
#include "match3/model/board/Slot.h"
#include "match3/model/goals/Match3Goals.h"

namespace rivetta::NXMatch3 {

// The first set is always accepted and fixes the missing cell and the colour for the rest.
// swipeSlot must be set before a second set is tested, as that set has to be reachable by the same
// swipe.
bool CompoundSlotsSet::IsAcceptable(const SlotsSet& other) const {
  if (slotsSets.empty()) return true;
  return other.positionOfSlotMissingForMatch == positionOfSlotMissingForMatch() &&
         other.connectionType != ConnectionType::Square && other.itemColor == slotsSets.front().itemColor &&
         std::ranges::count(other.slotsThatCanSwipeToMatch, swipeSlot.position) > 0;
}

int CompoundSlotsSet::CountOfType(ConnectionType type) const {
  return static_cast<int>(std::ranges::count(slotsSets, type, &SlotsSet::connectionType));
}

// Counts windows of three cells, not cells. Since they all contain the missing cell, a line of
// four gives 2 windows, enough for a rocket, and a line of five around its middle gives 3, a disco
// ball.
int CompoundSlotsSet::MostInOneLine() const {
  return std::max(CountOfType(ConnectionType::Horizontal), CountOfType(ConnectionType::Vertical));
}

bool CompoundSlotsSet::isBomb() const {
  return CountOfType(ConnectionType::Horizontal) > 0 && CountOfType(ConnectionType::Vertical) > 0;
}

// The order matters because the tests overlap: two windows across and one along pass both isBomb()
// and isRocket(), and the bomb has to win.
CompoundSlotsSet::MatchType CompoundSlotsSet::matchType() const {
  if (isDiscoBall()) return MatchType::DiscoBall;
  if (isBomb()) return MatchType::Bomb;
  if (isRocket()) return MatchType::Rocket;
  if (isSeekingMissle()) return MatchType::SeekingMissle;
  return MatchType::Match;
}

ChipType CompoundSlotsSet::createdPowerup() const {
  switch (matchType()) {
    case MatchType::DiscoBall: return ChipType::DiscoBall;
    case MatchType::Bomb: return ChipType::Bomb;
    // The rocket is named for its line here, while the match itself makes the one that flies across it.
    case MatchType::Rocket:
      return CountOfType(ConnectionType::Horizontal) > 1 ? ChipType::HorizontalRocket
                                                         : ChipType::VerticalRocket;
    case MatchType::SeekingMissle: return ChipType::SeekingMissle;
    default: return ChipType::RandomChip;
  }
}

bool CompoundSlotsSet::HasCarpet(const Match3Game* game) const {
  for (const SlotsSet& set : slotsSets) {
    for (IntVector2 position : set.allSlots) {
      const Slot* slot = game->GetSlot(position);
      if (!slot || !slot->canCarpetSpreadFromHere()) continue;
      // A cell whose chip could be the one swiped away does not count as a carpet source, even if
      // this move swipes from another cell.
      if (std::ranges::count(set.slotsThatCanSwipeToMatch, position) == 0) return true;
    }
  }
  return false;
}

// A cell that several sets share counts once for each, which favours the larger matches.
ActionScore CompoundSlotsSet::GetActionScore(const Match3Game* game, const Match3Goals& goals) const {
  const bool hasCarpet = HasCarpet(game);
  const Slot* swiped = game->GetSlot(swipeSlot.position);
  ActionScore score{.powerupsCreated = matchType() == MatchType::Match ? 0 : 1};
  // In a row A, gap, B, C the windows A-gap-B and gap-B-C score the gap and B twice, but A and C
  // once.
  for (const SlotsSet& set : slotsSets) {
    const Slot* missing = game->GetSlot(set.positionOfSlotMissingForMatch);
    score += goals.ActionScoreForDestroyingSwitchingSlots(missing, swiped, hasCarpet, true);
    for (IntVector2 position : set.sameColorSlots) {
      score += goals.ActionScoreForDestroyingSlot(game->GetSlot(position), hasCarpet, true);
    }
  }
  return score;
}

}  // namespace rivetta::NXMatch3
