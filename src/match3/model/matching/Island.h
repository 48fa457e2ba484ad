// One match as the player sees it: the runs and squares that share cells. Its shape decides which
// powerup it creates. Islands are values; copy one to keep it beyond its finder's next search.
#pragma once

#include <vector>

#include "match3/model/ChipType.h"
#include "match3/model/IntVector2.h"
#include "match3/model/ItemColor.h"

namespace rivetta::NXMatch3 {

class Chip;
class Match3Board;
class Slot;

enum class ConnectionType { Vertical, Horizontal, Square };

// A run of three or more chips of one colour, or a 2 x 2 square of them.
struct Connection {
  ConnectionType type = ConnectionType::Vertical;
  IntVector2 first;  // the lowest, leftmost cell
  int length = 0;    // in cells: 4 for a square
  // That of the chip in the first cell; Unknown while there is none.
  ItemColor itemColor = ItemColor::Unknown;

  // Three in a line, or a whole square.
  bool isUsable() const { return type == ConnectionType::Square ? length > 3 : length > 2; }
  // A plain or monster chip, of the run's colour exactly unless the run is empty.
  bool IsChipAcceptable(const Chip* chip) const;
  void Clear() {
    length = 0;
    itemColor = ItemColor::Unknown;
  }
  void CopyFrom(const Connection& other) { *this = other; }
  // Left to right, bottom to top.
  IntVector2 PositionAt(int index) const;
  bool ContainsPosition(IntVector2 position) const;
  bool IsIntersecting(const Connection& other) const;
};

class Island {
 public:
  bool isFromSwap = false;

  void Clear();
  // A square that overlaps the island's first square is left out.
  void AddConnection(const Connection& connection, const Match3Board& board);

  const std::vector<Connection>& connectionsList() const { return connections; }
  // Each cell once, in the order of the connections.
  const std::vector<Slot*>& allSlots() const { return slotsList; }
  bool ContainsPosition(IntVector2 position) const;
  const Connection* squareConnection() const;

  bool isDiscoBall() const { return LongestLine() > 4; }
  bool isBomb() const;
  bool isRocket() const { return LongestLine() > 3; }
  bool isHorizontalRocket() const { return Longest(ConnectionType::Vertical) > 3; }
  bool isSeakingMissle() const { return squareConnection() != nullptr; }
  bool isCreatingPowerup() const { return powerupToCreate() != ChipType::Unknown; }
  // Unknown for a plain match.
  ChipType powerupToCreate() const;

 private:
  int Longest(ConnectionType type) const;
  int LongestLine() const;

  std::vector<Connection> connections;
  std::vector<Slot*> slotsList;
};

}  // namespace rivetta::NXMatch3
