// The colouring's last resort, for boards too cramped for its usual patterns: it looks at three cells in a
// line and tells which recolourings would leave them one swipe short of a match.
#pragma once

#include <array>
#include <vector>

#include "match3/model/colouring/ColouringBoard.h"

namespace rivetta::NXMatch3 {

class MatchBuilder {
 public:
  using Cell = ColouringBoard::RepresentationSlot;

  struct Match {
    std::array<Cell*, 3> slots;  // the two that stay and the one that is swiped: all get one colour
    Cell* movingSlot;            // the gap between them
    std::vector<ItemColor> availableColor;

    bool Contains(const Cell* cell) const;
    bool IsIntersecting(const Match& other) const;
  };

  // Both must outlive the builder.
  MatchBuilder(ColouringBoard& board, const std::vector<ItemColor>& availableColors)
      : board(board), availableColors(availableColors) {}

  // Rows first, then columns. Leaves the board as it was.
  std::vector<Match> FindAll();

 private:
  struct SlotCandidate {
    Cell* slot;
    std::vector<ItemColor> availableColors;
  };

  void Find(IntVector2 start, IntVector2 step, std::vector<Match>& matches);
  std::array<SlotCandidate, 3> Candidates(const std::array<Cell*, 3>& line);
  void FindSwipe(const SlotCandidate& first, const SlotCandidate& second, Cell* gap,
                 std::vector<Match>& matches);
  std::vector<ItemColor> OfferedColors(const Cell& cell, std::vector<ItemColor> wanted) const;

  ColouringBoard& board;
  const std::vector<ItemColor>& availableColors;
};

}  // namespace rivetta::NXMatch3
