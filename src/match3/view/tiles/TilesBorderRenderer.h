// Draws a border around a set of cells, or a fill over it; CellShape.h describes their textures. Each call
// replaces what was drawn, so an empty set draws nothing.
#pragma once

#include "match3/view/tiles/CellShape.h"
#include "match3/view/tiles/QuadRenderer.h"

namespace rivetta::NXMatch3 {

struct LevelDefinition;

class TilesBorderRenderer : public QuadRenderer {
 public:
  void ShowBorderOnLevel(TilesSlotsProvider& cells);
  void ShowBorderOnLevel(const LevelDefinition& level);
  void ShowSlotsOnLevel(TilesSlotsProvider& cells);
  void ShowSlotsOnLevel(const LevelDefinition& level);

  TileStyle style;

 private:
  void Build(TilesSlotsProvider& cells, CellShape::Pieces (CellShape::*piecesOf)() const, int piecesPerCell);
};

}  // namespace rivetta::NXMatch3
