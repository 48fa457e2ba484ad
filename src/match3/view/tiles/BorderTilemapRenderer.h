// Covers a set of cells with the pieces of a tilemap. A quarter that no piece fits stays blank.
#pragma once

#include "match3/model/settings/SpriteSortingSettings.h"
#include "match3/view/tiles/BorderTilemap.h"
#include "match3/view/tiles/QuadRenderer.h"

namespace rivetta::NXMatch3 {

class TilesSlotsProvider;

class BorderTilemapRenderer : public QuadRenderer {
 public:
  // Replaces what was drawn.
  void ShowBorder(TilesSlotsProvider& cells);

  // Uploads the build, and dresses the mesh in the tilemap's material.
  void SetBuffersToToMesh();

  float slotSize = 1;
  // Whether every build applies `sortingSettings`.
  bool setSortingSettings = false;
  SpriteSortingSettings sortingSettings;
  BorderTilemap tilemap;

 private:
  void DrawPiece(const BorderTilemap::SortedTilePiece& piece, Vec2 cellCorner, IntVector2 quarter);
};

}  // namespace rivetta::NXMatch3
