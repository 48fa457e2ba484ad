/*
 * Answers which cells a layer covers, for the renderers that outline it. LevelSlotsProvider runs
 * its test on the board's slots, while HoleProvider works from the rectangles of the buried
 * pictures. Both refill one list, so a list got from GetAllSlots changes with the next call.
 */
#include "match3/view/layers/LayerProviders.h"

#include <algorithm>
#include <cstdlib>

#include "match3/model/board/Match3Board.h"
#include "match3/model/board/Slot.h"
#include "match3/model/obstacles/buried/BurriedElementPiece.h"
#include "match3/model/obstacles/buried/BurriedElements.h"

namespace rivetta::NXMatch3 {

int HiddenElementProvider::MaxSlots() const { return board.size.x * board.size.y; }

// Centres the board on the origin: 8 by 10 cells of size 1 start at (-4, -5).
Vec2 HiddenElementProvider::StartPosition(float slotSize) const {
  return Vec2(board.size.ToVector3()) * (-slotSize / 2);
}

TilesSlotsProvider::Slot LevelSlotsProvider::GetSlot(IntVector2 position) const {
  // A position without a slot counts as not occupied.
  const auto* cell = board.GetSlot(position);
  return {.position = position, .isOccupied = cell && IsOccupied(*cell)};
}

const std::vector<TilesSlotsProvider::Slot>& LevelSlotsProvider::GetAllSlots() {
  allSlots.clear();
  // Lists the empty cells too, with their flag unset, unlike HoleProvider, which lists covered
  // cells only.
  for (const auto* cell : board.sortedSlotsUpdateList)
    allSlots.push_back({cell->position, IsOccupied(*cell)});
  return allSlots;
}

int LevelSlotsProvider::CountColoredSlates() {
  return static_cast<int>(std::ranges::count_if(board.sortedSlotsUpdateList,
                                                [this](const auto* cell) { return IsOccupied(*cell); }));
}

int HoleProvider::MaxSlots() const {
  int count = 0;
  for (const auto& piece : board.burriedElements.elementPieces) {
    const IntVector2 from = piece->elementDefinition.position;
    const IntVector2 to = piece->elementDefinition.oppositeCornerPosition();
    // The corners may come in either order and both count: x from 4 to 2 on one row gives (2 + 1)
    // * (0 + 1) = 3 cells.
    count += (std::abs(to.x - from.x) + 1) * (std::abs(to.y - from.y) + 1);
  }
  return count;
}

TilesSlotsProvider::Slot HoleProvider::GetSlot(IntVector2 position) const {
  return {.position = position, .isOccupied = board.burriedElements.ContainsPosition(position)};
}

const std::vector<TilesSlotsProvider::Slot>& HoleProvider::GetAllSlots() {
  allSlots.clear();
  for (const auto& piece : board.burriedElements.elementPieces) {
    const IntVector2 from = piece->elementDefinition.position;
    const IntVector2 to = piece->elementDefinition.oppositeCornerPosition();
    for (int x = std::min(from.x, to.x); x <= std::max(from.x, to.x); ++x) {
      for (int y = std::min(from.y, to.y); y <= std::max(from.y, to.y); ++y)
        allSlots.push_back({{x, y}, true});
    }
  }
  return allSlots;
}

}  // namespace rivetta::NXMatch3
