// The board of a level in play, and the geometric questions that powerups, previews and scores ask
// of it.
//
// Cell (0, 0) is the bottom left one. Board-local space is that of `boardContainer`, with the board
// centred on its origin. Areas hold existing cells only, and all come in one shared list that the
// next query overwrites: copy what must outlive it, and before destroying anything in it.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "match3/model/ChipType.h"
#include "match3/model/IntVector2.h"
#include "match3/model/ItemColor.h"
#include "match3/model/board/Lock.h"
#include "match3/model/board/Match3Board.h"

namespace rivetta {
class GameObject;
}

namespace rivetta::NXMatch3 {

// Counts colours in the order first seen. Of equally common colours, the one met first wins.
struct MaximumColorHelper {
  struct ColorCount {
    ItemColor color = ItemColor::Unknown;
    int count = 0;
  };
  std::vector<ColorCount> colorList;

  void Clear() { colorList.clear(); }
  void Add(ItemColor color);
  // The most common colour, or the one given when none was counted.
  ItemColor MaxColor(ItemColor ifNone) const;
};

class BoardAreas {
 public:
  using Area = std::vector<Slot*>;

  // Null for a hole, and outside the board.
  Slot* GetSlot(IntVector2 position) const { return board->GetSlot(position); }

  const Area& GetAllPlayingSlots();
  // The square around the centre.
  const Area& GetArea(IntVector2 centre, int radius);
  // Whole rows and columns, 2 * radius + 1 of each.
  const Area& GetCross(IntVector2 centre, int radius);
  // The diamond around the centre.
  const Area& GetCrossArea(IntVector2 centre, int radius);
  const Area& GetBombArea(IntVector2 centre, int radius);
  const Area& GetHorizontalLine(IntVector2 centre);
  const Area& GetVerticalLine(IntVector2 centre);
  const Area& GetSeekingMissleArea(IntVector2 centre);
  const Area& GetAreaOfEffect(ChipType chipType, IntVector2 centre);
  int SeekingMissleCrossRadius() const;

  // In a shared list of its own, so that areas can be asked for while it is walked.
  const Area& SlotsInDiscoBallDestroy(ItemColor itemColor, bool replaceWithBombs);
  // The same cells in update order, in a list for the caller to keep.
  Area SlotsThatCanParticipateInDiscoBallAffectedArea(ItemColor itemColor, bool replaceWithBombs) const;
  // The colour that a disco ball could take most chips of; Red when it could take none.
  ItemColor BestItemColorForDiscoBomb(bool replaceWithBombs) const;

  Slot* LastSlotOnDirection(Slot* origin, IntVector2 direction) const;
  Slot* FirstSlotOnDirection(IntVector2 position, IntVector2 direction) const;
  int SlotsDistanceToEndOfBoard(IntVector2 position, IntVector2 direction) const;

  // The centre of cell (0, 0).
  Vec3 bottomLeft() const;
  Vec3 LocalPositionOfCenter(IntVector2 position) const;
  IntVector2 BoardPositionFromLocalPosition(Vec3 local) const;
  IntVector2 BoardPositionFromLocalPositionRound(Vec3 local) const;
  IntVector2 ClosestBoardPositionFromLocalPosition(Vec3 local) const;
  Vec3 WorldToBoardPosition(Vec3 world) const;
  Vec3 LocalToWorldPosition(Vec3 local) const;
  float boardContainerScale() const;
  // The board and half a cell of margin, before the container's scale.
  Vec2 BoardWorldSize() const;

  int RandomRange(int min, int max) { return board->RandomRange(min, max); }
  float RandomRange(float min, float max) { return board->RandomRange(min, max); }

  void AddLockToAllSlots(Lock* lock);
  void RemoveLockFromAllSlots(Lock* lock);
  void ClearSlotLocks();

  std::unique_ptr<Match3Board> board = std::make_unique<Match3Board>();
  Handle<GameObject> boardContainer;
  Vec2 slotPhysicalSize{1, 1};

 protected:
  ~BoardAreas() = default;

 private:
  void Include(IntVector2 position);
  template <class HalfHeight>
  const Area& Columns(IntVector2 centre, int radius, HalfHeight halfHeightAt);
  Vec2 InCells(Vec3 local) const;

  Area affectingList;
  Area discoBallSlots;
  mutable MaximumColorHelper maxColorHelper;
};

}  // namespace rivetta::NXMatch3
