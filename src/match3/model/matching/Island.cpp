/*
 * Computes the cells of runs and squares, gathers connections into an island and derives its
 * powerup from the longest run in each direction and the presence of a square. Cells are worked
 * out from the first cell, the type and the length, so these three must agree. An island grows
 * through AddConnection, which keeps its connections and its slot list in step.
 */
#include "match3/model/matching/Island.h"

#include <algorithm>

#include "match3/model/board/Match3Board.h"
#include "match3/model/chips/Chip.h"

namespace rivetta::NXMatch3 {

IntVector2 Connection::PositionAt(int index) const {
  // Indices 0 to 3 give the offsets (0,0), (1,0), (0,1) and (1,1).
  if (type == ConnectionType::Square) return first + IntVector2{index % 2, index / 2};
  return first + (type == ConnectionType::Horizontal ? IntVector2::right : IntVector2::up) * index;
}

bool Connection::IsChipAcceptable(const Chip* chip) const {
  if (!chip || (chip->chipType != ChipType::Chip && chip->chipType != ChipType::MonsterChip)) return false;
  return length == 0 || chip->itemColor == itemColor;
}

bool Connection::ContainsPosition(IntVector2 position) const {
  // An empty connection contains nothing: index -1 gives a cell before the first, so no position
  // fits between the two.
  const IntVector2 last = PositionAt(length - 1);
  return position.x >= first.x && position.x <= last.x && position.y >= first.y && position.y <= last.y;
}

bool Connection::IsIntersecting(const Connection& other) const {
  for (int i = 0; i < length; ++i) {
    if (other.ContainsPosition(PositionAt(i))) return true;
  }
  return false;
}

void Island::Clear() {
  isFromSwap = false;
  connections.clear();
  slotsList.clear();
}

void Island::AddConnection(const Connection& connection, const Match3Board& board) {
  const Connection* square = squareConnection();
  if (connection.type == ConnectionType::Square && square && square->IsIntersecting(connection)) return;

  for (int i = 0; i < connection.length; ++i) {
    const IntVector2 position = connection.PositionAt(i);
    // Tested before the connection is pushed; afterwards its own cells would count as present and
    // no slot would be added.
    if (!ContainsPosition(position)) slotsList.push_back(board.GetSlot(position));
  }
  connections.push_back(connection);
}

bool Island::ContainsPosition(IntVector2 position) const {
  return std::ranges::any_of(connections,
                             [position](const Connection& c) { return c.ContainsPosition(position); });
}

const Connection* Island::squareConnection() const {
  const auto square = std::ranges::find(connections, ConnectionType::Square, &Connection::type);
  return square != connections.end() ? &*square : nullptr;
}

bool Island::isBomb() const {
  return Longest(ConnectionType::Horizontal) > 2 && Longest(ConnectionType::Vertical) > 2;
}

// The tests overlap and the first that fits wins. A row of 4 crossed by a column of 3 passes both
// isBomb and isRocket and gives a Bomb; a run of 5 gives a DiscoBall whatever crosses it.
ChipType Island::powerupToCreate() const {
  if (isDiscoBall()) return ChipType::DiscoBall;
  if (isBomb()) return ChipType::Bomb;
  if (isRocket()) return isHorizontalRocket() ? ChipType::HorizontalRocket : ChipType::VerticalRocket;
  if (isSeakingMissle()) return ChipType::SeekingMissle;
  return ChipType::Unknown;
}

int Island::Longest(ConnectionType type) const {
  int longest = 0;
  for (const Connection& connection : connections) {
    if (connection.type == type) longest = std::max(longest, connection.length);
  }
  return longest;
}

int Island::LongestLine() const {
  return std::max(Longest(ConnectionType::Horizontal), Longest(ConnectionType::Vertical));
}

}  // namespace rivetta::NXMatch3
