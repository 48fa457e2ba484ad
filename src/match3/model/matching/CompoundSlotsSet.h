// One possible move: a swipe, and the patterns that it completes. Both are values that own no
// memory, so a copy is cheap and stays good after the next search.
#pragma once

#include "engine/core/InplaceVector.h"
#include "match3/model/ChipType.h"
#include "match3/model/goals/ActionScore.h"
#include "match3/model/matching/BoardRepresentation.h"
#include "match3/model/matching/Island.h"

namespace rivetta::NXMatch3 {

class Match3Game;
class Match3Goals;

struct ColorCount {
  ItemColor color = ItemColor::Unknown;
  int count = 0;
};

// Three cells in a line, or a 2 x 2 square, of which all but one have the same colour.
struct SlotsSet {
  ConnectionType connectionType = ConnectionType::Vertical;
  ItemColor itemColor = ItemColor::Unknown;
  IntVector2 positionOfSlotMissingForMatch;  // the first of differentColorSlots
  InplaceVector<IntVector2, 3> sameColorSlots;
  // Cells that cannot form colour matches, then those of another colour.
  InplaceVector<IntVector2, 4> differentColorSlots;
  InplaceVector<IntVector2, 4> allSlots;  // those that can form colour matches
  InplaceVector<IntVector2, 4> slotsThatCanSwipeToMatch;
  // How often each colour of allSlots occurs, in the order met; the dominant colour counts most.
  InplaceVector<ColorCount, 4> colorCount;

  bool isMatch() const { return sameColorSlots.size() >= 3 && differentColorSlots.empty(); }
  bool isPotentialMatch(const BoardRepresentation& board) const {
    return sameColorSlots.size() >= 2 && differentColorSlots.size() == 1 &&
           board.GetSlot(differentColorSlots.front()).canMove;
  }
  bool isMatchWhenSwipe() const { return !slotsThatCanSwipeToMatch.empty(); }
};

struct CompoundSlotsSet {
  enum class MatchType { Match, DiscoBall, Bomb, Rocket, SeekingMissle, CompleatingGoals };

  // A cell lies in three windows across and three along; a square only ever comes alone.
  InplaceVector<SlotsSet, 6> slotsSets;
  BoardRepresentation::RepresentationSlot swipeSlot;  // its chip goes into the missing cell

  IntVector2 positionOfSlotMissingForMatch() const { return slotsSets.front().positionOfSlotMissingForMatch; }
  bool IsAcceptable(const SlotsSet& other) const;

  int CountOfType(ConnectionType type) const;
  bool isDiscoBall() const { return MostInOneLine() > 2; }
  bool isBomb() const;
  bool isRocket() const { return MostInOneLine() > 1; }
  bool isSeekingMissle() const { return CountOfType(ConnectionType::Square) > 0; }
  MatchType matchType() const;
  // RandomChip stands for none.
  ChipType createdPowerup() const;

  bool HasCarpet(const Match3Game* game) const;
  ActionScore GetActionScore(const Match3Game* game, const Match3Goals& goals) const;

 private:
  int MostInOneLine() const;
};

}  // namespace rivetta::NXMatch3
