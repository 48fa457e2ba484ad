#include "match3/view/tiles/TilesBorderRenderer.h"

#include "match3/model/board/TilesSlotsProvider.h"

namespace rivetta::NXMatch3 {

void TilesBorderRenderer::ShowBorderOnLevel(TilesSlotsProvider& cells) {
  Build(cells, &CellShape::Border, 8);
}

void TilesBorderRenderer::ShowBorderOnLevel(const LevelDefinition& level) {
  LevelDefinitionTilesSlotsProvider cells(level);
  ShowBorderOnLevel(cells);
}

void TilesBorderRenderer::ShowSlotsOnLevel(TilesSlotsProvider& cells) { Build(cells, &CellShape::Fill, 1); }

void TilesBorderRenderer::ShowSlotsOnLevel(const LevelDefinition& level) {
  LevelDefinitionTilesSlotsProvider cells(level);
  ShowSlotsOnLevel(cells);
}

void TilesBorderRenderer::Build(TilesSlotsProvider& cells, CellShape::Pieces (CellShape::*piecesOf)() const,
                                int piecesPerCell) {
  ClearAndInit(cells.MaxSlots() * piecesPerCell);
  for (const auto& slot : cells.GetAllSlots()) {
    if (slot.isEmpty()) continue;
    for (const auto& [pos, uv] : (CellShape(cells, slot.position, style).*piecesOf)()) DrawRectangle(pos, uv);
  }
  CopyToMesh();
}

}  // namespace rivetta::NXMatch3
