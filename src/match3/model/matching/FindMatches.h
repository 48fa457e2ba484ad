// Finds every ready-made match on a board: rows, then columns, then squares, and joins those that
// share cells into islands. It only reads the board, and allocates nothing once its lists have grown.
// Each finder has its own result, so one caller's search never overwrites another's.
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
  IntVector2 size() const;
  const Slot* GetSlot(IntVector2 position) const;
  // Grows the run by the cell, or stores the run when the cell ends it; a last cell ends it too.
  void AddSlotToLineConnectionIfPossible(Connection& connection, int x, int y, bool isLast, Matches& store);
  void FindSquares();
  void BuildIslands();

  const Match3Board* board = nullptr;
  Connection currentConnection;  // runs are built here and stored as copies
  std::vector<Island*> connectedIslands;
  // Per cell, read once a search: the colour it can match with, or Unknown.
  std::vector<ItemColor> colors;
};

}  // namespace rivetta::NXMatch3
