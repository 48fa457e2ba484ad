/*
 * Slides a line of three cells and a 2 x 2 square over the board snapshot. A window with one
 * colour in all cells but one becomes a set, provided that a neighbour of the odd cell can bring
 * the missing colour. The sets are then regrouped by swipe, so that one swipe is one move even
 * when it completes several sets. ExamineAllWindows has to run before AssembleMoves, which reads
 * its sets, and the marks of ready-made matches gather while the windows are visited.
 */
#include "match3/model/matching/PotentialMatches.h"

#include <algorithm>
#include <array>
#include <optional>

#include "match3/game/Match3Game.h"

namespace rivetta::NXMatch3 {
namespace {

std::array<IntVector2, 3> Line(IntVector2 start, IntVector2 step) {
  return {start, start + step, start + step * 2};
}

std::array<IntVector2, 4> Square(IntVector2 corner) {
  return {corner, corner + IntVector2::up, corner + IntVector2::right, corner + IntVector2{1, 1}};
}

bool HasColor(const BoardRepresentation::RepresentationSlot& cell, ItemColor color) {
  return cell.canFormColorMatches && cell.itemColor == color;
}

// The colour that all cells have, or all but one. So it is the colour of the first cell or of the second.
std::optional<ItemColor> DominantColor(const BoardRepresentation& board, std::span<const IntVector2> cells) {
  // For the cells A B B, colour A leaves two others and fails, while B leaves one and is returned.
  // A B C fails for both candidates and gives nothing.
  for (IntVector2 candidate : cells.first(2)) {
    const ItemColor color = board.GetSlot(candidate).itemColor;
    const auto isOther = [&](IntVector2 position) { return !HasColor(board.GetSlot(position), color); };
    if (std::ranges::count_if(cells, isOther) <= 1) return color;
  }
  return std::nullopt;
}

void CountColor(SlotsSet& set, ItemColor color) {
  const auto counted = std::ranges::find(set.colorCount, color, &ColorCount::color);
  if (counted != set.colorCount.end()) {
    ++counted->count;
  } else {
    set.colorCount.push_back({color, 1});
  }
}

}  // namespace

void PotentialMatches::FindPotentialMatches(const Match3Game* game) {
  // The flag is only ever lowered here, so a change seen by an earlier search stays pending until
  // the list is asked for.
  if (board.Init(*game->board)) isListCurrent = false;
}

const std::vector<CompoundSlotsSet>& PotentialMatches::matchesList() {
  if (!isListCurrent) {
    isListCurrent = true;
    ExamineAllWindows();
    AssembleMoves();
  }
  return moves;
}

const std::vector<const CompoundSlotsSet*>& PotentialMatches::FilterForType(
    CompoundSlotsSet::MatchType type) {
  filteredList.clear();
  for (const CompoundSlotsSet& move : matchesList()) {
    // The pointers lead into the list of moves, so they end with its next rebuild; the next call
    // of either filter replaces the pointers themselves.
    if (move.matchType() == type) filteredList.push_back(&move);
  }
  return filteredList;
}

const std::vector<const CompoundSlotsSet*>& PotentialMatches::FilterForTypeCompleatingGoals(
    const Match3Game* game) {
  filteredList.clear();
  for (const CompoundSlotsSet& move : matchesList()) {
    if (move.GetActionScore(game, game->goals).goalsCount > 0) filteredList.push_back(&move);
  }
  return filteredList;
}

// A window that reaches past the edge lacks a cell that cannot move, so it is no move and is not visited.
void PotentialMatches::ExamineAllWindows() {
  const IntVector2 size = board.size();
  setsThatCanFormMatches.clear();
  isInMatch.assign(static_cast<std::size_t>(size.x) * size.y, false);

  for (int y = 0; y < size.y; ++y) {
    // With a width of 5 the windows start at x = 0, 1 and 2.
    for (int x = 0; x + 2 < size.x; ++x)
      ExamineWindow(ConnectionType::Horizontal, Line({x, y}, IntVector2::right));
  }
  for (int x = 0; x < size.x; ++x) {
    for (int y = 0; y + 2 < size.y; ++y)
      ExamineWindow(ConnectionType::Vertical, Line({x, y}, IntVector2::up));
  }
  for (int x = 0; x + 1 < size.x; ++x) {
    for (int y = 0; y + 1 < size.y; ++y) ExamineWindow(ConnectionType::Square, Square({x, y}));
  }
}

void PotentialMatches::ExamineWindow(ConnectionType type, std::span<const IntVector2> cells) {
  const std::optional<ItemColor> color = DominantColor(board, cells);
  // A window that touches a match already marked is dropped. Visiting the windows in another order
  // could therefore change which sets are kept.
  if (!color || std::ranges::any_of(cells, [this](IntVector2 cell) { return IsPartOfMatch(cell); })) return;

  const auto missing =
      std::ranges::find_if(cells, [&](IntVector2 cell) { return !HasColor(board.GetSlot(cell), *color); });
  // All cells have the colour, so this is a finished match and not a move.
  if (missing == cells.end()) return MarkMatch(type, cells);

  SlotsSet set{.connectionType = type, .itemColor = *color, .positionOfSlotMissingForMatch = *missing};
  // The dominant colour leaves exactly one other cell.
  for (IntVector2 cell : cells) {
    if (cell != *missing) {
      set.sameColorSlots.push_back(cell);
    } else {
      set.differentColorSlots.push_back(cell);
    }
    const auto& slot = board.GetSlot(cell);
    // A cell that cannot form colour matches still counts as the differing one, but stays out of
    // allSlots and the colour counts. For A A and such a cell, the counts hold just A with 2.
    if (!slot.canFormColorMatches) continue;
    set.allSlots.push_back(cell);
    CountColor(set, slot.itemColor);
  }
  if (!set.isPotentialMatch(board)) return;
  FillSlotsThatCanSwipeToMatch(set);
  if (set.isMatchWhenSwipe()) setsThatCanFormMatches.push_back(set);
}

// A line is followed to the end of its run.
void PotentialMatches::MarkMatch(ConnectionType type, std::span<const IntVector2> cells) {
  const auto mark = [this](IntVector2 cell) { isInMatch[board.Index(cell)] = true; };
  std::ranges::for_each(cells, mark);
  if (type == ConnectionType::Square) return;

  const ItemColor color = board.GetSlot(cells[0]).itemColor;
  const IntVector2 step = cells[1] - cells[0];
  // For a run of 5 from x = 0, the window marks 0 to 2 and this loop 3 and 4, so the windows
  // starting at 1 and 2 are skipped. The loop has no bounds check: it relies on GetSlot answering
  // for a cell past the edge with one that lacks the colour.
  for (IntVector2 cell = cells.back() + step; HasColor(board.GetSlot(cell), color); cell += step) mark(cell);
}

void PotentialMatches::FillSlotsThatCanSwipeToMatch(SlotsSet& set) const {
  const auto missing = board.GetSlot(set.positionOfSlotMissingForMatch);
  if (!missing.canMove) return;
  for (IntVector2 side : {IntVector2::right, IntVector2::left, IntVector2::up, IntVector2::down}) {
    const auto neighbour = board.GetSlot(missing.position + side);
    if (!HasColor(neighbour, set.itemColor) || !neighbour.canMove || missing.IsBlockedTo(neighbour)) continue;
    // A cell of the set itself cannot fill the gap, as moving it would open another. For A A B in
    // a row, the middle A is next to the gap but is passed over.
    if (std::ranges::count(set.sameColorSlots, neighbour.position) > 0) continue;
    if (!IsPartOfMatch(neighbour.position)) set.slotsThatCanSwipeToMatch.push_back(neighbour.position);
  }
}

// Each swipe becomes one move, which gathers all the later sets that the same swipe completes.
void PotentialMatches::AssembleMoves() {
  moves.clear();
  for (auto first = setsThatCanFormMatches.begin(); first != setsThatCanFormMatches.end(); ++first) {
    for (IntVector2 swipeFrom : first->slotsThatCanSwipeToMatch) {
      // An earlier set with the same gap and the same swipe has already made this move and
      // collected the present set if it fits.
      if (IsPartOfMatchList(first->positionOfSlotMissingForMatch, swipeFrom)) continue;
      CompoundSlotsSet& move = moves.emplace_back();
      move.swipeSlot = board.GetSlot(swipeFrom);
      // Starting at the current set is enough: had an earlier one shared this gap and swipe, the
      // check above would have skipped the pair.
      for (const SlotsSet& set : std::span(first, setsThatCanFormMatches.end())) {
        if (move.IsAcceptable(set)) move.slotsSets.push_back(set);
      }
    }
  }
}

bool PotentialMatches::IsPartOfMatch(IntVector2 position) const { return isInMatch[board.Index(position)]; }

// The pair has a direction. Swapping the same two cells to fill the other one's gap counts as a
// separate move.
bool PotentialMatches::IsPartOfMatchList(IntVector2 missing, IntVector2 swipeFrom) const {
  return std::ranges::any_of(moves, [&](const CompoundSlotsSet& move) {
    return move.swipeSlot.position == swipeFrom && move.positionOfSlotMissingForMatch() == missing;
  });
}

}  // namespace rivetta::NXMatch3
