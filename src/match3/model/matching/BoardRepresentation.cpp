/*
 * Copies a board into flat cells for the move search and reports whether anything in them changed.
 * Walls and holes are read again only when the board's layoutRevision differs, while colours and
 * mobility are compared and refreshed on each call.
 */
#include "match3/model/matching/BoardRepresentation.h"

#include "match3/model/board/Match3Board.h"
#include "match3/model/board/Slot.h"
#include "match3/model/chips/Chip.h"

namespace rivetta::NXMatch3 {

bool BoardRepresentation::Init(const Match3Board& board) {
  bool hasChanged = layoutRevision != board.layoutRevision;
  if (hasChanged) ReadLayout(board);

  for (std::size_t i = 0; i < slots.size(); ++i) {
    const Slot* slot = board.slots[i];
    if (!slot) continue;
    const Chip* chip = slot->chip();
    const bool isColorChip = chip && chip->canFormColorMatches();
    // A fixed colour for cells without a colour chip, so that a change of such a chip's own colour
    // does not count as a change of the board.
    const ItemColor color = isColorChip ? chip->itemColor : ItemColor::Red;
    const bool canMove = !slot->isSlotSwapSuspended();
    // Whatever suspends matching suspends swapping too.
    const bool canMatch = isColorChip && (canMove || !slot->isSlotMatchingSuspended());

    RepresentationSlot& cell = slots[i];
    // Must run before the three assignments below, which overwrite the old values it compares
    // with.
    hasChanged |= cell.itemColor != color || cell.canMove != canMove || cell.canFormColorMatches != canMatch;
    cell.itemColor = color;
    cell.canMove = canMove;
    cell.canFormColorMatches = canMatch;
  }
  return hasChanged;
}

void BoardRepresentation::ReadLayout(const Match3Board& board) {
  layoutRevision = board.layoutRevision;
  size_ = board.size;
  slots.clear();
  for (const Slot* slot : board.slots) {
    const WallSettings walls = slot ? slot->blockedSides() : WallSettings{};
    // The number of cells added so far is the index of this one, so holes need an entry too, to
    // keep both lists in step.
    slots.push_back({.position = board.PositionFromIndex(static_cast<int>(slots.size())),
                     .isOutOfPlayArea = slot == nullptr,
                     .wallLeft = walls.left,
                     .wallRight = walls.right,
                     .wallUp = walls.up,
                     .wallDown = walls.down});
  }
}

}  // namespace rivetta::NXMatch3
