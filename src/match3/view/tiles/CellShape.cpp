/*
 * Works out the rectangles, with their texture coordinates, that outline or fill one cell. The
 * constructor takes a snapshot of the 3 x 3 neighbourhood, and all later choices depend on that
 * and the style. A border is made of strips along the open sides, shortened at their ends so that
 * inner and outer corner pieces can take over. A fill is one rectangle, unless a missing diagonal
 * neighbour must leave a notch in it.
 */
#include "match3/view/tiles/CellShape.h"

#include <algorithm>
#include <array>

#include "match3/model/board/TilesSlotsProvider.h"

namespace rivetta::NXMatch3 {

namespace {

constexpr IntVector2 left = IntVector2::left, right = IntVector2::right;
constexpr IntVector2 up = IntVector2::up, down = IntVector2::down;
constexpr IntVector2 upLeft = up + left, upRight = up + right;
constexpr IntVector2 downLeft = down + left, downRight = down + right;
constexpr std::array corners{upLeft, downLeft, upRight, downRight};

Vec2 ToVec2(IntVector2 direction) { return direction.ToVector3(); }
// Sorts each axis, so callers may pass opposite corners in either order, as happens when a
// direction is negative.
Rect Spanning(Vec2 a, Vec2 b) { return Rect::Between(glm::min(a, b), glm::max(a, b)); }

// One of the nine parts that a margin cuts a square into, by its direction from the middle.
Rect NinthOf(float size, float margin, IntVector2 direction) {
  // Direction -1 picks the first interval, 0 the middle and 1 the last. With size 1 and margin
  // 0.25, {-1, 0} gives x from 0 to 0.25 and y from 0.25 to 0.75.
  const std::array cuts{0.0f, margin, size - margin, size};
  return Rect::Between({cuts[direction.x + 1], cuts[direction.y + 1]},
                       {cuts[direction.x + 2], cuts[direction.y + 2]});
}

Rect OuterAtlasTile(IntVector2 direction) { return NinthOf(1, 0.25f, direction); }
Rect HoleAtlasTile(IntVector2 corner) { return Spanning(Vec2(0.5f), 0.5f + 0.25f * ToVec2(corner)); }

}  // namespace

CellShape::CellShape(const TilesSlotsProvider& cells, IntVector2 position, const TileStyle& style)
    : style(style) {
  const Vec2 min = cells.StartPosition(style.slotSize) + ToVec2(position) * style.slotSize;
  cell = {min.x, min.y, style.slotSize, style.slotSize};
  // The cell itself lands in the middle entry. Occupancy is copied, so `cells` is not needed after
  // construction.
  for (int x = -1; x <= 1; ++x) {
    for (int y = -1; y <= 1; ++y)
      neighbours[x + 1][y + 1] = cells.GetSlot(position + IntVector2{x, y}).isOccupied;
  }
}

// Maps -1, 0 and 1 to the start, middle and end of an axis: {-1, 1} is the top left corner.
Vec2 CellShape::PointOf(IntVector2 corner) const { return cell.PointAt((ToVec2(corner) + 1.0f) / 2.0f); }

// Every concave corner lies at the top of some cell, so none is made along the bottom.
CellShape::Pieces CellShape::Border() const {
  // Four strips, four inner and four outer corners are tried and each adds at most one piece, so
  // the capacity of 12 is enough.
  Pieces pieces;
  for (IntVector2 side : {left, right, down, up}) AddStrip(pieces, side);
  AddInnerCorner(pieces, up, upLeft);
  if (style.dontConnectDiagonalSlots) AddInnerCorner(pieces, up, upRight);
  AddInnerCorner(pieces, left, upLeft);
  AddInnerCorner(pieces, right, upRight);
  if (!style.dontConnectDiagonalSlots) AddInnerCorner(pieces, up, upRight);
  for (IntVector2 corner : {upLeft, upRight, downLeft, downRight}) AddOuterCorner(pieces, corner);
  return pieces;
}

// How far short of the cell's corner a strip ends, to make room for the piece that follows it.
float CellShape::StripInset(IntVector2 side, IntVector2 end) const {
  // The outline turns outwards where the diagonal cell is in the set and joined to this one,
  // through the cell at `end` or by the style. With size 0.3 and offset 0.1 the strip then stops
  // 0.2 short; it runs the full way past a plain neighbour, and stops 0.1 short at an outer
  // corner.
  const bool turnsOutwards = Has(side + end) && (Has(end) || !style.dontConnectDiagonalSlots);
  if (turnsOutwards) return style.borderSize - style.borderOffset;
  return Has(end) ? 0 : style.borderOffset;
}

void CellShape::AddStrip(Pieces& pieces, IntVector2 side) const {
  if (Has(side)) return;
  const auto innerPointAt = [&](IntVector2 end) {
    return PointOf(side + end) - ToVec2(end) * StripInset(side, end) - ToVec2(side) * style.borderOffset;
  };
  // Either sense of `along` will do, since both ends are used and Spanning sorts them. For a unit
  // cell with size 0.3 and offset 0.1, the top strip reaches from y = 0.9 to 1.2.
  const IntVector2 along = side.orthogonal();
  pieces.push_back({Spanning(innerPointAt(along), innerPointAt(-along) + ToVec2(side) * style.borderSize),
                    OuterAtlasTile(side)});
}

void CellShape::AddOuterCorner(Pieces& pieces, IntVector2 corner) const {
  // A corner piece needs both adjacent sides open. An occupied diagonal cell also rules it out
  // when diagonals connect, as inner corners are drawn there instead.
  if (Has({corner.x, 0}) || Has({0, corner.y}) || (Has(corner) && !style.dontConnectDiagonalSlots)) return;
  const Vec2 inner = PointOf(corner) - ToVec2(corner) * style.borderOffset;
  pieces.push_back({Spanning(inner, inner + ToVec2(corner) * style.borderSize), OuterAtlasTile(corner)});
}

// The piece lies in the empty cell at `side`, in its corner that touches this cell's `corner`.
void CellShape::AddInnerCorner(Pieces& pieces, IntVector2 side, IntVector2 corner) const {
  // For side up and corner upRight, `end` is right and the hole's corner is {1, -1}. On a unit
  // cell with size 0.3 and offset 0.1 the piece spans x 0.8 to 1.1 and y 0.9 to 1.2, starting
  // where the top strip ends.
  const IntVector2 end = corner - side;
  if (Has(side) || !Has(corner) || (!Has(end) && style.dontConnectDiagonalSlots)) return;
  const IntVector2 cornerOfHole = end - side;
  const Vec2 outer = PointOf(corner) + ToVec2(cornerOfHole) * style.borderOffset;
  pieces.push_back(
      {Spanning(outer, outer - ToVec2(cornerOfHole) * style.borderSize), HoleAtlasTile(cornerOfHole)});
}

CellShape::Pieces CellShape::Fill() const {
  // Both sides are present but the cell between them is not, so a single rectangle would cover the
  // corner that has to stay open.
  const auto isNotch = [this](IntVector2 corner) { return HasBothSidesOf(corner) && !Has(corner); };
  if (style.dontConnectDiagonalSlots && std::ranges::any_of(corners, isNotch)) return NotchedFill();

  const auto margin = [this](IntVector2 side) {
    return style.dontConnectDiagonalSlots && !Has(side) ? style.borderOffset : 0;
  };
  Pieces pieces;
  pieces.push_back(FillPiece({margin(left), margin(down)}, cell.size() - Vec2(margin(right), margin(up))));
  return pieces;
}

CellShape::Pieces CellShape::NotchedFill() const {
  Pieces pieces;
  const auto add = [&](IntVector2 direction) {
    const Rect part = NinthOf(style.slotSize, style.borderOffset, direction);
    pieces.push_back(FillPiece(part.min(), part.max()));
  };
  for (IntVector2 side : {left, right, up, down}) {
    if (Has(side)) add(side);
  }
  // A corner part is added only if its diagonal cell is present too; the parts left out form the
  // notches.
  for (IntVector2 corner : corners) {
    if (HasBothSidesOf(corner) && Has(corner)) add(corner);
  }
  add(IntVector2::zero);
  return pieces;
}

// Between two points measured from the cell's bottom left corner.
CellShape::Piece CellShape::FillPiece(Vec2 min, Vec2 max) const {
  // Texture coordinates follow the position within the cell, so a pulled back fill crops its
  // texture and does not squeeze it.
  return {Rect::Between(cell.min() + min, cell.min() + max),
          Rect::Between(min / style.slotSize, max / style.slotSize)};
}

}  // namespace rivetta::NXMatch3
