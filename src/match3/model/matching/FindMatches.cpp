/*
 * Searches a board in stages that must run in order: read each cell's colour once, store the runs
 * of the rows and of the columns, store the squares, then group whatever shares cells into
 * islands. The stages pass their work on through the colour list and the list of stored
 * connections, so no chip is looked at again after the first stage. Init has to come first;
 * without a board the search returns an empty result.
 */
#include "match3/model/matching/FindMatches.h"

#include <algorithm>

#include "match3/model/board/Match3Board.h"
#include "match3/model/board/Slot.h"
#include "match3/model/chips/Chip.h"

namespace rivetta::NXMatch3 {

void FindMatches::Init(const Match3Board* searched) {
  board = searched;
  // The per-cell lists get their size here and in matches.Init, so a board that changes its size
  // needs another Init.
  colors.assign(board->slots.size(), ItemColor::Unknown);
  matches.Init(*board);
}

bool FindMatches::CanParticipateInMatch(const Slot* slot) {
  return slot && slot->chip() && slot->chip()->canFormColorMatches() && !slot->isSlotMatchingSuspended();
}

IntVector2 FindMatches::size() const { return board->size; }

const Slot* FindMatches::GetSlot(IntVector2 position) const { return board->GetSlot(position); }

Matches& FindMatches::FindAllMatches() {
  matches.Clear();
  if (!board) return matches;

  for (std::size_t i = 0; i < colors.size(); ++i) {
    const Slot* slot = board->slots[i];
    colors[i] = CanParticipateInMatch(slot) ? slot->chip()->itemColor : ItemColor::Unknown;
  }
  const IntVector2 cells = size();
  for (int y = 0; y < cells.y; ++y) {
    currentConnection.Clear();
    // Connection::Clear leaves the type alone, so setting it once per row covers every run in that
    // row.
    currentConnection.type = ConnectionType::Horizontal;
    for (int x = 0; x < cells.x; ++x)
      AddSlotToLineConnectionIfPossible(currentConnection, x, y, x == cells.x - 1, matches);
  }
  for (int x = 0; x < cells.x; ++x) {
    currentConnection.Clear();
    currentConnection.type = ConnectionType::Vertical;
    for (int y = 0; y < cells.y; ++y)
      AddSlotToLineConnectionIfPossible(currentConnection, x, y, y == cells.y - 1, matches);
  }
  FindSquares();
  BuildIslands();
  return matches;
}

void FindMatches::AddSlotToLineConnectionIfPossible(Connection& connection, int x, int y, bool isLast,
                                                    Matches& store) {
  // The chip's colour, as read at the start of the search, stands for the chip.
  const IntVector2 position{x, y};
  const ItemColor color = colors[board->Index(position)];
  const bool canJoin = color != ItemColor::Unknown;
  const auto close = [&] {
    if (connection.isUsable()) store.AddCopyOfConnection(connection);
    connection.Clear();
  };

  // A change of colour closes the old run before the cell opens its own. In a row A A A B, the
  // fourth cell finds length 3, stores that run and starts again with length 1.
  if (!canJoin || (connection.length > 0 && color != connection.itemColor)) close();
  if (canJoin) {
    if (connection.length == 0) {
      connection.first = position;
      connection.itemColor = color;
    }
    ++connection.length;
  }
  // This comes after the cell has joined, so that a run reaching the edge is stored with its last
  // cell.
  if (isLast) close();
}

void FindMatches::FindSquares() {
  const IntVector2 cells = size();
  for (int x = 0; x + 1 < cells.x; ++x) {
    for (int y = 0; y + 1 < cells.y; ++y) {
      // Stepping by 1 and by the board's width relies on Index numbering the cells row by row. The
      // loop bounds keep all four reads on the board.
      const ItemColor* lower = colors.data() + board->Index({x, y});
      const ItemColor* upper = lower + cells.x;
      const ItemColor color = lower[0];
      if (color == ItemColor::Unknown || lower[1] != color || upper[0] != color || upper[1] != color)
        continue;

      currentConnection.Clear();
      currentConnection.type = ConnectionType::Square;
      currentConnection.first = {x, y};
      currentConnection.itemColor = color;
      currentConnection.length = 4;
      matches.AddCopyOfConnection(currentConnection);
    }
  }
}

// In the order the connections were stored. One that touches several islands joins them into the
// first it touches.
void FindMatches::BuildIslands() {
  for (const Connection& connection : matches.connectionsList) {
    connectedIslands.clear();
    for (int i = 0; i < connection.length; ++i) {
      Island* island = matches.GetIsland(connection.PositionAt(i));
      if (island && std::ranges::count(connectedIslands, island) == 0) connectedIslands.push_back(island);
    }

    if (connectedIslands.empty()) {
      Island* island = matches.NextIslandFromPool();
      island->AddConnection(connection, *board);
      matches.AddIsland(island);
      matches.UpdateIslandOnMap(island);
      continue;
    }
    Island* survivor = connectedIslands.front();
    for (Island* absorbed : connectedIslands) {
      if (absorbed == survivor) continue;
      for (const Connection& merged : absorbed->connectionsList()) survivor->AddConnection(merged, *board);
      // The map is cleared before the record becomes spare, since a later connection in this same
      // loop may get that record for a different island.
      matches.RemoveIslandOnMap(absorbed);
      matches.RemoveIsland(absorbed);
    }
    survivor->AddConnection(connection, *board);
    matches.UpdateIslandOnMap(survivor);
  }
}

}  // namespace rivetta::NXMatch3
