/*
 * Slides a window of three cells over each row and column and lists swipes that would complete a
 * line there. For a window worth trying, Candidates finds the colours each cell could take, and
 * FindSwipe tries each cell in turn as the gap, to be filled by a movable neighbour. The matches
 * point into the board's cells, so the board must not be reset while they are in use.
 */
#include "match3/model/colouring/MatchBuilder.h"

#include <algorithm>
#include <utility>

namespace rivetta::NXMatch3 {

bool MatchBuilder::Match::Contains(const Cell* cell) const {
  return cell == movingSlot || std::ranges::count(slots, cell) > 0;
}

bool MatchBuilder::Match::IsIntersecting(const Match& other) const {
  return other.Contains(movingSlot) ||
         std::ranges::any_of(slots, [&](const Cell* cell) { return other.Contains(cell); });
}

std::vector<MatchBuilder::Match> MatchBuilder::FindAll() {
  std::vector<Match> matches;
  for (int y = 0; y < board.size.y; ++y) {
    // Stopping two cells early keeps the line on the board, so Find gets no null cell.
    for (int x = 0; x + 2 < board.size.x; ++x) Find({x, y}, IntVector2::right, matches);
  }
  for (int x = 0; x < board.size.x; ++x) {
    for (int y = 0; y + 2 < board.size.y; ++y) Find({x, y}, IntVector2::up, matches);
  }
  return matches;
}

void MatchBuilder::Find(IntVector2 start, IntVector2 step, std::vector<Match>& matches) {
  const std::array line{board.GetSlot(start), board.GetSlot(start + step), board.GetSlot(start + step * 2)};
  const auto settled = std::ranges::count_if(line, &Cell::canFormColorMatches);
  const auto open = std::ranges::count_if(
      line, [](const Cell* cell) { return cell->canMove && !cell->canFormColorMatches(); });
  const bool isPromising =
      (settled == 2 && open == 1) || (settled == 3 && std::ranges::any_of(line, &Cell::canMove));
  if (!isPromising) return;

  const auto [a, b, c] = Candidates(line);
  FindSwipe(a, b, c.slot, matches);
  FindSwipe(b, c, a.slot, matches);
  FindSwipe(a, c, b.slot, matches);
}

// What each cell could become if the whole line were coloured anew.
std::array<MatchBuilder::SlotCandidate, 3> MatchBuilder::Candidates(const std::array<Cell*, 3>& line) {
  std::array<bool, 3> wasGenerated{};
  // Clearing the flag hides the line's generated cells from SafeColors, so their present colours
  // do not rule out new ones; the flags are put back below.
  for (std::size_t i = 0; i < line.size(); ++i) wasGenerated[i] = std::exchange(line[i]->isGenerated, false);

  std::array<SlotCandidate, 3> candidates{};
  for (std::size_t i = 0; i < line.size(); ++i) {
    candidates[i].slot = line[i];
    if (line[i]->needsToBeGenerated) {
      candidates[i].availableColors = board.SafeColors(line[i]->position, availableColors);
    } else if (IsOrdinaryColor(line[i]->itemColor)) {
      candidates[i].availableColors = {line[i]->itemColor};
    }
  }

  for (std::size_t i = 0; i < line.size(); ++i) line[i]->isGenerated = wasGenerated[i];
  return candidates;
}

void MatchBuilder::FindSwipe(const SlotCandidate& first, const SlotCandidate& second, Cell* gap,
                             std::vector<Match>& matches) {
  std::vector<ItemColor> colors = first.availableColors;
  // A colour must suit both staying cells, and must not be the gap's own, as the line would then
  // be complete already: {Red, Blue} and {Blue, Green} leave Blue.
  std::erase_if(colors, [&](ItemColor color) {
    return std::ranges::count(second.availableColors, color) == 0 ||
           (gap->canFormColorMatches() && gap->itemColor == color);
  });
  if (colors.empty() || !gap->canMove) return;

  // The first side that works is taken, so a gap gives at most one match per pair.
  for (IntVector2 side : IntVector2::upDownLeftRight) {
    Cell* swiped = board.GetSlot(gap->position + side);
    if (!swiped || swiped == first.slot || swiped == second.slot) continue;
    if (!swiped->canFormColorMatches() || !swiped->canMove || swiped->IsBlockedTo(*gap)) continue;
    std::vector<ItemColor> offered = OfferedColors(*swiped, colors);
    if (offered.empty()) continue;
    matches.push_back({{first.slot, second.slot, swiped}, gap, std::move(offered)});
    return;
  }
}

// A cell to be generated can take any wanted colour that completes nothing where it stands; a
// fixed one offers only its own.
std::vector<ItemColor> MatchBuilder::OfferedColors(const Cell& cell, std::vector<ItemColor> wanted) const {
  if (cell.needsToBeGenerated) return board.SafeColors(cell.position, std::move(wanted));
  if (std::ranges::count(wanted, cell.itemColor) > 0) return {cell.itemColor};
  return {};
}

}  // namespace rivetta::NXMatch3
