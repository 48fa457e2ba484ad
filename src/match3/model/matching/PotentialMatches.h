// Lists every swap of two neighbours that would make a match. FindPotentialMatches only takes a
// snapshot of the board; the moves are worked out from it when they are first asked for, and kept
// while the board stays the same. So asking in every step is cheap, and the list always describes the
// board as it was at the last search.
#pragma once

#include <span>
#include <vector>

#include "match3/model/matching/BoardRepresentation.h"
#include "match3/model/matching/CompoundSlotsSet.h"

namespace rivetta::NXMatch3 {

class Match3Game;

class PotentialMatches {
 public:
  void FindPotentialMatches(const Match3Game* game);

  // Good until the next search.
  const std::vector<CompoundSlotsSet>& matchesList();
  int MatchesCount() { return static_cast<int>(matchesList().size()); }

  // Both filters share one list.
  const std::vector<const CompoundSlotsSet*>& FilterForType(CompoundSlotsSet::MatchType type);
  const std::vector<const CompoundSlotsSet*>& FilterForTypeCompleatingGoals(const Match3Game* game);

 private:
  void ExamineAllWindows();
  void ExamineWindow(ConnectionType type, std::span<const IntVector2> cells);
  void MarkMatch(ConnectionType type, std::span<const IntVector2> cells);
  void FillSlotsThatCanSwipeToMatch(SlotsSet& set) const;
  void AssembleMoves();
  bool IsPartOfMatch(IntVector2 position) const;
  bool IsPartOfMatchList(IntVector2 missing, IntVector2 swipeFrom) const;

  BoardRepresentation board;
  bool isListCurrent = true;
  std::vector<CompoundSlotsSet> moves;
  std::vector<const CompoundSlotsSet*> filteredList;
  std::vector<SlotsSet> setsThatCanFormMatches;
  std::vector<char> isInMatch;  // per cell: part of a ready-made match found so far
};

}  // namespace rivetta::NXMatch3
