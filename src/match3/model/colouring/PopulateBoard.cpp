/*
 * Colours the cells that need a colour so that the board starts, as far as possible, with no match
 * but with swipes that make one. Cells are sorted into those that cannot match, free ones with no
 * constraining neighbour, and the rest. Free cells are painted before the rest, and some groups of
 * three among them, the seeds, get a common colour; the rest then take colours that complete
 * nothing. Without a seed, MatchBuilder looks for moves on the coloured board. The lists hold
 * pointers into board.slots, which must therefore not be resized during a run.
 */
#include "match3/model/colouring/PopulateBoard.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "app/helpers/NXUtil.h"
#include "app/runtime/RandomProvider.h"
#include "engine/core/Log.h"
#include "match3/model/colouring/MatchBuilder.h"

namespace rivetta::NXMatch3 {
namespace {

// Gives the move's cells the first of its colours that makes no match, or leaves them as they were.
bool TryPrepare(const MatchBuilder::Match& move, const ColouringBoard& board) {
  // Whole cells are copied, since Paint changes isGenerated as well as the colour.
  const std::array saved{*move.slots[0], *move.slots[1], *move.slots[2]};
  for (ItemColor color : move.availableColor) {
    for (auto* cell : move.slots) cell->Paint(color);
    // SafeColors drops a colour that would complete a match, so an empty answer for this one means
    // a match.
    const auto wouldMatch = [&](const auto* cell) {
      return board.SafeColors(cell->position, {color}).empty();
    };
    if (std::ranges::none_of(move.slots, wouldMatch)) return true;
  }
  for (std::size_t i = 0; i < saved.size(); ++i) *move.slots[i] = saved[i];
  return false;
}

}  // namespace

bool PopulateBoard::RandomPopulate(const LevelDefinition& level, Params params) {
  BoardRepresentation representation;
  representation.Init(level);
  return RandomPopulate(std::move(representation), std::move(params));
}

bool PopulateBoard::RandomPopulate(BoardRepresentation representation, Params params) {
  board = std::move(representation);
  initParams = std::move(params);
  if (initParams.availableColors.empty()) {
    for (int color = 0; color < usualColorCount; ++color) {
      initParams.availableColors.push_back(static_cast<ItemColor>(color));
    }
  }

  Classify();
  for (Cell* cell : canNotFormMatches) cell->Paint(RandomColor(initParams.availableColors));

  std::vector<Seed> seeds = ColourFreeCells();
  NXUtil::Shuffle(seeds, *initParams.randomProvider);
  // The shuffle decides which seeds are used; a negative maximum counts as zero.
  for (const Seed& seed : seeds | std::views::take(std::max(initParams.maxPotentialMatches, 0))) {
    const ItemColor color = RandomColor(initParams.availableColors);
    for (Cell* cell : seed) cell->Paint(color);
  }

  // These come last, because SafeColors can only avoid colours that are already there.
  for (Cell* cell : mustEnsureNoMatching) ColourWithoutMatching(*cell);
  return !seeds.empty() || PrepareMovesWithoutSeeds();
}

// The free cells come out as a chequerboard: none is next to another, or to a cell that has a colour.
void PopulateBoard::Classify() {
  canNotFormMatches.clear();
  canHaveAnyColor.clear();
  mustEnsureNoMatching.clear();

  for (Cell& cell : board.slots) {
    if (!cell.needsToBeGenerated || cell.isOutOfPlayArea) continue;
    // On an open board (0, 0) becomes free, (1, 0) and (0, 1) then touch it and do not, and (1, 1)
    // is free again.
    const auto constrains = [&](IntVector2 side) {
      const Cell* neighbour = board.GetSlot(cell.position + side);
      return neighbour &&
             (neighbour->canFormColorMatches() || neighbour->isPositionInEmptyNeighbourhoodAtStart);
    };
    if (cell.isFormingColorMatchesSuspended) {
      canNotFormMatches.push_back(&cell);
    } else if (std::ranges::any_of(IntVector2::upDownLeftRight, constrains)) {
      mustEnsureNoMatching.push_back(&cell);
    } else {
      cell.isPositionInEmptyNeighbourhoodAtStart = true;
      canHaveAnyColor.push_back(&cell);
    }
  }
}

std::vector<PopulateBoard::Seed> PopulateBoard::ColourFreeCells() {
  std::vector<Seed> seeds;
  for (Cell* cell : canHaveAnyColor) {
    cell->Paint(RandomColor(initParams.availableColors));
    // Looking only right and up finds each pair once.
    CollectSeeds(*cell, IntVector2::right, IntVector2::upDown, seeds);
    CollectSeeds(*cell, IntVector2::up, IntVector2::leftRight, seeds);
  }
  return seeds;
}

// From (2, 2) to the right, the gap is (3, 2), the cell beyond is (4, 2), and (3, 3) or (3, 1) can
// be swiped in to complete the row.
void PopulateBoard::CollectSeeds(Cell& cell, IntVector2 along, std::array<IntVector2, 2> sides,
                                 std::vector<Seed>& seeds) {
  const Cell* gap = board.GetSlot(cell.position + along);
  Cell* beyond = FreeCellAt(cell.position + along * 2);
  // The cell beyond must be tested first: only when it exists is the gap sure to be on the board.
  if (!beyond || gap->isOutOfPlayArea || !gap->canMove || cell.IsBlockedTo(*gap)) return;
  for (IntVector2 side : sides) {
    if (Cell* swiped = FreeCellAt(gap->position + side)) seeds.push_back({&cell, beyond, swiped});
  }
}

PopulateBoard::Cell* PopulateBoard::FreeCellAt(IntVector2 position) {
  Cell* cell = board.GetSlot(position);
  return cell && cell->isPositionInEmptyNeighbourhoodAtStart ? cell : nullptr;
}

void PopulateBoard::ColourWithoutMatching(Cell& cell) {
  std::vector<ItemColor> colors = board.SafeColors(cell.position, initParams.availableColors);
  // One redraw is tried; if no colour is free after it, the cell takes any colour and may be part
  // of a match.
  if (colors.empty() && RecolourANeighbour(cell))
    colors = board.SafeColors(cell.position, initParams.availableColors);
  if (colors.empty()) return GenerateSlotInMatch(cell);
  cell.Paint(RandomColor(colors));
}

// Gives the nearest cell that has a choice another draw, in the hope that this frees a colour.
bool PopulateBoard::RecolourANeighbour(const Cell& cell) {
  for (int distance : {1, 2}) {
    for (IntVector2 side : IntVector2::upDownLeftRight) {
      Cell* neighbour = board.GetSlot(cell.position + side * distance);
      if (!neighbour || !neighbour->needsToBeGenerated || !neighbour->canFormColorMatches()) continue;
      const std::vector<ItemColor> colors = board.SafeColors(neighbour->position, initParams.availableColors);
      // With a single colour to draw from, a redraw would offer no choice.
      if (colors.size() <= 1) continue;
      neighbour->Paint(RandomColor(colors));
      return true;
    }
  }
  return false;
}

void PopulateBoard::GenerateSlotInMatch(Cell& cell) {
  log::Error("Can't generate slots that are free of matches");
  cell.Paint(RandomColor(initParams.availableColors));
}

bool PopulateBoard::PrepareMovesWithoutSeeds() {
  std::vector<MatchBuilder::Match> moves = MatchBuilder(board, initParams.availableColors).FindAll();
  NXUtil::Shuffle(moves, *initParams.randomProvider);

  // Points into moves, so moves must not be reordered or grow from here on.
  std::vector<const MatchBuilder::Match*> prepared;
  for (const MatchBuilder::Match& move : moves) {
    // Two moves that shared a cell would repaint each other's colours.
    const auto overlaps = [&](const MatchBuilder::Match* other) { return move.IsIntersecting(*other); };
    if (std::ranges::any_of(prepared, overlaps) || !TryPrepare(move, board)) continue;
    prepared.push_back(&move);
    if (std::ssize(prepared) >= initParams.maxPotentialMatches) break;
  }
  return !moves.empty();
}

ItemColor PopulateBoard::RandomColor(const std::vector<ItemColor>& colors) {
  // The list must not be empty, as there would be no element to pick.
  return colors[initParams.randomProvider->Range(0, static_cast<int>(colors.size()))];
}

}  // namespace rivetta::NXMatch3
