/*
 * Describes the standard autotile sheet as data, and finds which of its pieces may fill a given
 * quarter of a cell. The caller asks for one quarter at a time and tries the returned pieces in
 * order, which is the order of `tiles`. The returned entries point into `tiles`, so changing that
 * list makes them stale.
 */
#include "match3/view/tiles/BorderTilemap.h"

#include <array>
#include <utility>

namespace rivetta::NXMatch3 {

Rect BorderTilemap::TilePiece::UvRect(const BorderTilemap& tilemap) const {
  // On the standard sheet, column 2 and row 3 give a corner at (0.5, 0.6).
  const Vec2 min = tilemap.uvSize * Vec2(rowColumnInTileMap.ToVector3());
  return {min.x, min.y, tilemap.uvSize.x, tilemap.uvSize.y};
}

BorderTilemap BorderTilemap::OfStandardSheet(TexturePtr sheet) {
  BorderTilemap tilemap;
  tilemap.texture = std::move(sheet);
  tilemap.uvSize = {0.25f, 0.2f};
  for (int column = 0; column < 4; ++column) {
    const IntVector2 across = column % 2 == 0 ? IntVector2::left : IntVector2::right;
    const IntVector2 along = column < 2 ? IntVector2::down : IntVector2::up;
    // Since the first fit wins, narrower cases stand first: a bottom left quarter with both left
    // and down empty would also pass row 1, which asks only about left.
    const std::array<std::vector<IntVector2>, 5> emptyByRow{
        {{across, along}, {across}, {along}, {across + along}, {}}};
    for (int row = 0; const auto& emptyNeighbours : emptyByRow) {
      TilePiece::PositionDefinition use{.position = static_cast<TilePosition>(column)};
      for (IntVector2 offset : emptyNeighbours)
        use.conditions.push_back({offset, TilePiece::ConditionEnum::Empty});
      tilemap.tiles.push_back({.positions = {use}, .rowColumnInTileMap = {column, row++}});
    }
  }
  return tilemap;
}

// Offset {0, 1} gives TopLeft, and so does an offset that matches none of the others.
TilePosition BorderTilemap::TilePositionFromOffset(IntVector2 offset) {
  if (offset == IntVector2{0, 0}) return TilePosition::BottomLeft;
  if (offset == IntVector2{1, 0}) return TilePosition::BottomRight;
  return offset == IntVector2{1, 1} ? TilePosition::TopRight : TilePosition::TopLeft;
}

const std::vector<BorderTilemap::SortedTilePiece>& BorderTilemap::SortedTilesForTilePosition(
    TilePosition tilePosition) {
  sortedTiles.clear();
  for (const TilePiece& piece : tiles) {
    for (const auto& use : piece.positions) {
      if (use.position == tilePosition) sortedTiles.push_back({&piece, &use});
    }
  }
  return sortedTiles;
}

}  // namespace rivetta::NXMatch3
