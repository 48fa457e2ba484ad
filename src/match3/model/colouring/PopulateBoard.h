// Chooses colours for the plain chips of a board so that it holds no ready-made match and still
// offers a few moves. It never stops halfway: a cell that cannot avoid a match is logged and coloured
// all the same. The caller reads the colours from `board`.
#pragma once

#include <array>
#include <vector>

#include "match3/model/colouring/ColouringBoard.h"

namespace rivetta {
class RandomProvider;
}

namespace rivetta::NXMatch3 {

class PopulateBoard {
 public:
  using BoardRepresentation = ColouringBoard;

  struct Params {
    std::vector<ItemColor> availableColors;
    int maxPotentialMatches = 4;
    RandomProvider* randomProvider = nullptr;
  };

  BoardRepresentation board;  // of the last call

  // False when no possible move could be prepared.
  bool RandomPopulate(const LevelDefinition& level, Params params);
  bool RandomPopulate(BoardRepresentation representation, Params params);

 private:
  using Cell = ColouringBoard::RepresentationSlot;
  // Two cells of one colour with a gap between them, and a third that can be swiped into the gap.
  using Seed = std::array<Cell*, 3>;

  void Classify();
  std::vector<Seed> ColourFreeCells();
  void CollectSeeds(Cell& cell, IntVector2 along, std::array<IntVector2, 2> sides, std::vector<Seed>& seeds);
  Cell* FreeCellAt(IntVector2 position);
  void ColourWithoutMatching(Cell& cell);
  bool RecolourANeighbour(const Cell& cell);
  void GenerateSlotInMatch(Cell& cell);
  bool PrepareMovesWithoutSeeds();
  ItemColor RandomColor(const std::vector<ItemColor>& colors);

  Params initParams;
  std::vector<Cell*> canNotFormMatches;
  std::vector<Cell*> canHaveAnyColor;
  std::vector<Cell*> mustEnsureNoMatching;
};

}  // namespace rivetta::NXMatch3
