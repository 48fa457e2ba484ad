/*
 * Answers which cells a shape covers, and converts between cells, board-local space and world
 * space. Shape queries gather cells in affectingList through Include, which drops holes and cells
 * outside the board, and return that list by reference; the disco ball queries use a second list
 * or a copy. Columns serves the shapes that are symmetric about a centre, and GetAreaOfEffect
 * picks the query for a powerup. Cell coordinates are measured from bottomLeft in units of
 * slotPhysicalSize.
 */
#include "match3/game/board/BoardAreas.h"

#include <algorithm>
#include <cstdlib>

#include "engine/scene/GameObject.h"
#include "match3/model/board/Slot.h"
#include "match3/model/chips/Chip.h"
#include "match3/model/settings/GeneralSettings.h"

namespace rivetta::NXMatch3 {

namespace {

constexpr int bombRadius = 2;
constexpr float boardMargin = 0.5f;

}  // namespace

void BoardAreas::Include(IntVector2 position) {
  if (Slot* slot = GetSlot(position)) affectingList.push_back(slot);
}

// A shape that is symmetric about its centre, given by how far each column reaches up and down.
template <class HalfHeight>
const BoardAreas::Area& BoardAreas::Columns(IntVector2 centre, int radius, HalfHeight halfHeightAt) {
  // halfHeightAt gets the distance from the centre column. With radius 2 and a reach of radius -
  // dx, the columns reach 0, 1, 2, 1, 0 and hold 1 + 3 + 5 + 3 + 1 = 13 cells, fewer near an edge
  // or a hole.
  affectingList.clear();
  for (int dx = -radius; dx <= radius; ++dx) {
    const int halfHeight = halfHeightAt(std::abs(dx));
    for (int dy = -halfHeight; dy <= halfHeight; ++dy) Include(centre + IntVector2{dx, dy});
  }
  return affectingList;
}

const BoardAreas::Area& BoardAreas::GetAllPlayingSlots() {
  affectingList = board->slots;
  std::erase(affectingList, nullptr);
  return affectingList;
}

const BoardAreas::Area& BoardAreas::GetArea(IntVector2 centre, int radius) {
  return Columns(centre, radius, [=](int) { return radius; });
}

const BoardAreas::Area& BoardAreas::GetCross(IntVector2 centre, int radius) {
  // GetArea clears the list, so it must come first. The loops then add the parts of the columns
  // and rows outside the square, and no cell comes twice: on a full 9 by 9 board, radius 1 at (4,
  // 4) gives 9 + 18 + 18 = 45.
  GetArea(centre, radius);
  for (int x = centre.x - radius; x <= centre.x + radius; ++x) {
    for (int y = 0; y < board->size.y; ++y) {
      if (std::abs(y - centre.y) > radius) Include({x, y});
    }
  }
  for (int y = centre.y - radius; y <= centre.y + radius; ++y) {
    for (int x = 0; x < board->size.x; ++x) {
      if (std::abs(x - centre.x) > radius) Include({x, y});
    }
  }
  return affectingList;
}

const BoardAreas::Area& BoardAreas::GetCrossArea(IntVector2 centre, int radius) {
  return Columns(centre, radius, [=](int dx) { return radius - dx; });
}

const BoardAreas::Area& BoardAreas::GetBombArea(IntVector2 centre, int radius) {
  using enum GeneralSettings::BombRangeType;
  switch (GeneralSettings::bombRangeType) {
    case Full: return GetArea(centre, radius);
    // Cuts the corners off the square: radius 2 gives reaches of 1, 2, 2, 2, 1, so 21 cells of the
    // 25.
    case Circle: return Columns(centre, radius, [=](int dx) { return std::min(radius + 1 - dx, radius); });
    // One ring smaller, so radius 2 covers 3 by 3 cells; the max keeps the centre cell when the
    // radius is 0.
    case Candy: return GetArea(centre, std::max(0, radius - 1));
    case Diamond: break;
  }
  return GetCrossArea(centre, radius);
}

const BoardAreas::Area& BoardAreas::GetHorizontalLine(IntVector2 centre) {
  affectingList.clear();
  for (int x = 0; x < board->size.x; ++x) Include({x, centre.y});
  return affectingList;
}

const BoardAreas::Area& BoardAreas::GetVerticalLine(IntVector2 centre) {
  affectingList.clear();
  for (int y = 0; y < board->size.y; ++y) Include({centre.x, y});
  return affectingList;
}

int BoardAreas::SeekingMissleCrossRadius() const {
  return GeneralSettings::seekingRangeType == GeneralSettings::SeekingRangeType::Normal ? 1 : 0;
}

const BoardAreas::Area& BoardAreas::GetSeekingMissleArea(IntVector2 centre) {
  return GetCrossArea(centre, SeekingMissleCrossRadius());
}

const BoardAreas::Area& BoardAreas::GetAreaOfEffect(ChipType chipType, IntVector2 centre) {
  switch (chipType) {
    case ChipType::Bomb: return GetBombArea(centre, bombRadius);
    case ChipType::HorizontalRocket: return GetHorizontalLine(centre);
    case ChipType::VerticalRocket: return GetVerticalLine(centre);
    case ChipType::SeekingMissle: return GetSeekingMissleArea(centre);
    // Cleared, or a chip without an area would return the cells of the previous query.
    default: affectingList.clear(); return affectingList;
  }
}

const BoardAreas::Area& BoardAreas::SlotsInDiscoBallDestroy(ItemColor itemColor, bool replaceWithBombs) {
  discoBallSlots.clear();
  for (Slot* slot : board->slots) {
    if (slot && slot->CanParticipateInDiscoBombAffectedArea(itemColor, replaceWithBombs))
      discoBallSlots.push_back(slot);
  }
  return discoBallSlots;
}

BoardAreas::Area BoardAreas::SlotsThatCanParticipateInDiscoBallAffectedArea(ItemColor itemColor,
                                                                            bool replaceWithBombs) const {
  // This list is read without a null test, here and in ClearSlotLocks, so it must hold no holes,
  // unlike board->slots.
  Area slots = board->sortedSlotsUpdateList;
  std::erase_if(slots, [=](const Slot* slot) {
    return !slot->CanParticipateInDiscoBombAffectedArea(itemColor, replaceWithBombs);
  });
  return slots;
}

ItemColor BoardAreas::BestItemColorForDiscoBomb(bool replaceWithBombs) const {
  maxColorHelper.Clear();
  for (const Slot* slot : board->slots) {
    const Chip* chip = slot ? slot->chip() : nullptr;
    if (chip && slot->CanParticipateInDiscoBombAffectedArea(chip->itemColor, replaceWithBombs))
      maxColorHelper.Add(chip->itemColor);
  }
  return maxColorHelper.MaxColor(ItemColor::Red);
}

void MaximumColorHelper::Add(ItemColor color) {
  const auto known = std::ranges::find(colorList, color, &ColorCount::color);
  if (known != colorList.end()) {
    ++known->count;
  } else {
    colorList.push_back({color, 1});
  }
}

ItemColor MaximumColorHelper::MaxColor(ItemColor ifNone) const {
  return colorList.empty() ? ifNone : std::ranges::max_element(colorList, {}, &ColorCount::count)->color;
}

Slot* BoardAreas::LastSlotOnDirection(Slot* origin, IntVector2 direction) const {
  // With a zero direction the loop below would never leave the board.
  if (!origin || direction == IntVector2::zero) return origin;
  Slot* last = origin;
  for (IntVector2 position = origin->position + direction; board->IsInBoard(position);
       position += direction) {
    // Holes are stepped over, not stopped at: with cells at x = 0, 1 and 3, going right from 0
    // ends at 3.
    if (Slot* slot = GetSlot(position)) last = slot;
  }
  return last;
}

Slot* BoardAreas::FirstSlotOnDirection(IntVector2 position, IntVector2 direction) const {
  if (direction == IntVector2::zero) return nullptr;
  // The start cell is tested too, so a slot at position is itself the answer.
  for (; board->IsInBoard(position); position += direction) {
    if (Slot* slot = GetSlot(position)) return slot;
  }
  return nullptr;
}

int BoardAreas::SlotsDistanceToEndOfBoard(IntVector2 position, IntVector2 direction) const {
  // x wins when both parts are set. On a board 9 wide, x = 2 has 6 cells to its right and 2 to its
  // left.
  if (direction.x != 0) return direction.x > 0 ? board->size.x - 1 - position.x : position.x;
  if (direction.y != 0) return direction.y > 0 ? board->size.y - 1 - position.y : position.y;
  return 0;
}

Vec3 BoardAreas::bottomLeft() const {
  // Half the span between the outer centres: 9 columns of size 1 put cell 0 at x = -4 and cell 8
  // at 4.
  return {-slotPhysicalSize * Vec2(board->size.x - 1, board->size.y - 1) / 2.f, 0};
}

Vec3 BoardAreas::LocalPositionOfCenter(IntVector2 position) const {
  return bottomLeft() + Vec3(slotPhysicalSize * Vec2(position.x, position.y), 0);
}

Vec2 BoardAreas::InCells(Vec3 local) const { return Vec2(local - bottomLeft()) / slotPhysicalSize; }

IntVector2 BoardAreas::BoardPositionFromLocalPosition(Vec3 local) const {
  const Vec2 cells = InCells(local);
  // Whole numbers lie at cell centres, so flooring gives the centre at or below the point: 2.7
  // gives 2, where rounding gives 3.
  return {FloorToInt(cells.x), FloorToInt(cells.y)};
}

IntVector2 BoardAreas::BoardPositionFromLocalPositionRound(Vec3 local) const {
  const Vec2 cells = InCells(local);
  return {RoundToInt(cells.x), RoundToInt(cells.y)};
}

IntVector2 BoardAreas::ClosestBoardPositionFromLocalPosition(Vec3 local) const {
  // Half a cell is added before the floor, so 2.7 becomes 3.2 and gives 3, while -0.6 gives -1,
  // outside the board.
  return BoardPositionFromLocalPosition(local + Vec3(slotPhysicalSize / 2.f, 0));
}

Vec3 BoardAreas::WorldToBoardPosition(Vec3 world) const {
  return {Vec2(boardContainer->InverseTransformPoint(world)), 0};
}

Vec3 BoardAreas::LocalToWorldPosition(Vec3 local) const {
  return {Vec2(boardContainer->TransformPoint(local)), 0};
}

float BoardAreas::boardContainerScale() const { return boardContainer->localScale().x; }

Vec2 BoardAreas::BoardWorldSize() const {
  return boardMargin + slotPhysicalSize.x * Vec2(board->size.x, board->size.y);
}

void BoardAreas::AddLockToAllSlots(Lock* lock) {
  if (lock) lock->LockSlots(board->slots);
}

void BoardAreas::RemoveLockFromAllSlots(Lock* lock) {
  for (Slot* slot : board->slots) Slot::RemoveLocks(slot, lock);
}

void BoardAreas::ClearSlotLocks() {
  for (Slot* slot : board->sortedSlotsUpdateList) slot->ClearLocks();
}

}  // namespace rivetta::NXMatch3
