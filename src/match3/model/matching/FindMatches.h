// Finds every ready-made match on a board: rows, then columns, then squares. It only reads the board,
// and allocates nothing once its lists have grown. Each finder has its own result, so one caller's
// search never overwrites another's.
#pragma once

#include <vector>

#include "match3/model/matching/Matches.h"

namespace rivetta::NXMatch3 {

class Match3Board;
class Slot;

class FindMatches {
 public:
  Matches matches;

  // The board must have its size.
  void Init(const Match3Board* board);
  Matches& FindAllMatches();

  static bool CanParticipateInMatch(const Slot* slot);

 private:
  void FindRuns(ConnectionType type, IntVector2 start, IntVector2 step, int cellCount);
  void FindSquares();

  const Match3Board* board = nullptr;
  std::vector<int> colors;  // per cell: the colour it can match with, or none
};

}  // namespace rivetta::NXMatch3
