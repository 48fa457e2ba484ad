// How a sheet of hand-drawn art is cut into pieces, each a quarter of a cell, and beside which neighbours
// each piece is used. The first piece that fits is taken, so the most general one comes last.
#pragma once

#include <vector>

#include "engine/core/Geometry.h"
#include "engine/render/Material.h"
#include "match3/model/IntVector2.h"

namespace rivetta::NXMatch3 {

enum class TilePosition { BottomLeft, BottomRight, TopLeft, TopRight };

struct BorderTilemap {
  // How the source art was cut into pieces; only the authoring tools read it.
  struct BorderDefinition {
    int leftOffset = 0;
    int leftWidth = 0;
    int rightOffset = 0;
    int rightWidth = 0;
    int topOffset = 0;
    int topWidth = 0;
    int bottomOffset = 0;
    int bottomWidth = 0;
  };

  struct TilePiece {
    enum class ConditionEnum { Full, Empty };

    struct Condition {
      IntVector2 offset;  // from the cell that is drawn
      ConditionEnum conditionEnum = ConditionEnum::Full;
    };

    struct DrawableRect {
      Rect localImageRect;  // in cells, from the cell's centre
      Rect uvRect;
    };

    struct PositionDefinition {
      TilePosition position = TilePosition::BottomLeft;
      std::vector<Condition> conditions{};
      // Drawn in place of the plain quarter, by a piece that overhangs it.
      std::vector<DrawableRect> drawableRects{};
    };

    Rect UvRect(const BorderTilemap& tilemap) const;

    IntVector2 positionInOriginal;  // where it was cut from the source art
    std::vector<PositionDefinition> positions;
    IntVector2 rowColumnInTileMap;  // the column, and the row from the bottom
  };

  struct SortedTilePiece {
    const TilePiece* tilePiece;
    const TilePiece::PositionDefinition* positionDefinition;
  };

  // A sheet with a column for each quarter and five rows, from the bottom: the outer corner, the left or
  // right edge, the top or bottom edge, the inner corner and the interior.
  static BorderTilemap OfStandardSheet(TexturePtr sheet);

  static TilePosition TilePositionFromOffset(IntVector2 offset);
  // The pieces for that quarter, by priority. The next call refills the list.
  const std::vector<SortedTilePiece>& SortedTilesForTilePosition(TilePosition tilePosition);

  // Authoring data of the piece layout.
  int maxTextureWidth = 1024;
  BorderDefinition border;
  int spritePadding = 0;

  std::vector<TilePiece> tiles;
  Vec2 uvSize{0, 0};
  TexturePtr texture;
  // Its main texture is overwritten, so no two tilemaps should share one.
  MaterialPtr material = Material::Unlit();

 private:
  std::vector<SortedTilePiece> sortedTiles;
};

}  // namespace rivetta::NXMatch3
