#include "match3/model/matching/FindMatches.h"

#include "match3/model/board/Match3Board.h"
#include "match3/model/board/Slot.h"
#include "match3/model/chips/Chip.h"

namespace rivetta::NXMatch3 {
namespace {

constexpr int noColor = -1;

}  // namespace

void FindMatches::Init(const Match3Board* searched) {
  board = searched;
  colors.assign(board->slots.size(), noColor);
  matches.Init(*board);
}

bool FindMatches::CanParticipateInMatch(const Slot* slot) {
  return slot && slot->chip() && slot->chip()->canFormColorMatches() && !slot->isSlotMatchingSuspended();
}

Matches& FindMatches::FindAllMatches() {
  matches.Clear();
  if (!board) return matches;

  for (std::size_t i = 0; i < colors.size(); ++i) {
    const Slot* slot = board->slots[i];
    colors[i] = CanParticipateInMatch(slot) ? static_cast<int>(slot->chip()->itemColor) : noColor;
  }
  const IntVector2 size = board->size;
  for (int y = 0; y < size.y; ++y) FindRuns(ConnectionType::Horizontal, {0, y}, IntVector2::right, size.x);
  for (int x = 0; x < size.x; ++x) FindRuns(ConnectionType::Vertical, {x, 0}, IntVector2::up, size.y);
  FindSquares();
  return matches;
}

void FindMatches::FindRuns(ConnectionType type, IntVector2 start, IntVector2 step, int cellCount) {
  const int* line = colors.data() + board->Index(start);
  const int stride = board->Index(step);
  for (int first = 0, end = 0; first < cellCount; first = end) {
    const int color = line[first * stride];
    while (++end < cellCount && line[end * stride] == color) {
    }
    const Connection run{type, start + step * first, end - first};
    if (run.isUsable() && color != noColor) matches.Add(run);
  }
}

void FindMatches::FindSquares() {
  const IntVector2 size = board->size;
  for (int x = 0; x + 1 < size.x; ++x) {
    for (int y = 0; y + 1 < size.y; ++y) {
      const int* lower = colors.data() + board->Index({x, y});
      const int* upper = lower + size.x;
      const int color = lower[0];
      if (lower[1] == color && upper[0] == color && upper[1] == color && color != noColor) {
        matches.Add({ConnectionType::Square, {x, y}, 4});
      }
    }
  }
}

}  // namespace rivetta::NXMatch3
