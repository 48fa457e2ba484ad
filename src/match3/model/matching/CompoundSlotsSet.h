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

// Three cells in a line, or a 2 x 2 square, of which all but one have the same colour.
struct SlotsSet {
  ConnectionType connectionType = ConnectionType::Vertical;
  ItemColor itemColor = ItemColor::Unknown;
  IntVector2 positionOfSlotMissingForMatch;
  InplaceVector<IntVector2, 3> sameColorSlots;
  InplaceVector<IntVector2, 4> allSlots;  // those that can form colour matches
  InplaceVector<IntVector2, 4> slotsThatCanSwipeToMatch;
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
