// The pieces of border and of fill that belong to one cell of a set, given which of its neighbours are in
// the set too. Together the cells' pieces leave no gap and do not overlap.
//
// A border samples an atlas of 4 x 4 tiles, and a fill a whole texture for each cell:
//
//   outer TL |    top strip    | outer TR
//   left     | hole TL hole TR | right
//   strip    | hole BL hole BR | strip
//   outer BL |  bottom strip   | outer BR
#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/InplaceVector.h"
#include "match3/model/IntVector2.h"

namespace rivetta::NXMatch3 {

class TilesSlotsProvider;

struct TileStyle {
  // Whether cells that touch only at a corner are outlined apart.
  bool dontConnectDiagonalSlots = false;
  float slotSize = 1;
  float borderSize = 0.25f;
  // How far the border is pulled in over the cells, and a separated fill back from their edges.
  float borderOffset = 0;
};

class CellShape {
 public:
  struct Piece {
    Rect pos;
    Rect uv;
  };
  using Pieces = InplaceVector<Piece, 12>;

  CellShape(const TilesSlotsProvider& cells, IntVector2 position, const TileStyle& style);

  // Both in drawing order.
  Pieces Border() const;
  Pieces Fill() const;

 private:
  // These take directions from the cell: a side is one step along an axis, and a corner one along both.
  bool Has(IntVector2 direction) const { return neighbours[direction.x + 1][direction.y + 1]; }
  bool HasBothSidesOf(IntVector2 corner) const { return Has({corner.x, 0}) && Has({0, corner.y}); }
  Vec2 PointOf(IntVector2 corner) const;

  float StripInset(IntVector2 side, IntVector2 end) const;
  void AddStrip(Pieces& pieces, IntVector2 side) const;
  void AddOuterCorner(Pieces& pieces, IntVector2 corner) const;
  void AddInnerCorner(Pieces& pieces, IntVector2 side, IntVector2 corner) const;
  Piece FillPiece(Vec2 min, Vec2 max) const;
  Pieces NotchedFill() const;

  TileStyle style;
  Rect cell;
  bool neighbours[3][3]{};
};

}  // namespace rivetta::NXMatch3
