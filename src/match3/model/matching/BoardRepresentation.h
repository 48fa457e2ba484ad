// A snapshot of what the search for possible moves needs to know about a board.
#pragma once

#include <vector>

#include "match3/model/IntVector2.h"
#include "match3/model/ItemColor.h"

namespace rivetta::NXMatch3 {

class Match3Board;

class BoardRepresentation {
 public:
  struct RepresentationSlot {
    IntVector2 position;
    ItemColor itemColor = ItemColor::Red;  // means nothing unless canFormColorMatches
    bool canFormColorMatches = false;
    bool canMove = false;
    bool isOutsideBoard = false;
    bool isOutOfPlayArea = false;  // a hole
    // Whether a chip is kept from moving to the neighbour on that side; a missing neighbour counts.
    bool wallLeft = false;
    bool wallRight = false;
    bool wallUp = false;
    bool wallDown = false;

    // Across first; only when that is open, along.
    bool IsBlocked(IntVector2 direction) const {
      if ((direction.x < 0 && wallLeft) || (direction.x > 0 && wallRight)) return true;
      return (direction.y < 0 && wallDown) || (direction.y > 0 && wallUp);
    }
    bool IsBlockedTo(const RepresentationSlot& other) const {
      return IsBlocked(other.position - position) || other.IsBlocked(position - other.position);
    }
  };

  // Answers whether the board differs from the previous snapshot.
  bool Init(const Match3Board& board);

  IntVector2 size() const { return size_; }
  int Index(IntVector2 position) const { return position.x + position.y * size_.x; }
  bool IsInBoard(IntVector2 position) const {
    return position.x >= 0 && position.x < size_.x && position.y >= 0 && position.y < size_.y;
  }
  RepresentationSlot GetSlot(IntVector2 position) const {
    if (!IsInBoard(position)) return {.position = position, .isOutsideBoard = true};
    return slots[Index(position)];
  }

 private:
  void ReadLayout(const Match3Board& board);

  IntVector2 size_;
  int layoutRevision = -1;
  std::vector<RepresentationSlot> slots;
};

}  // namespace rivetta::NXMatch3
