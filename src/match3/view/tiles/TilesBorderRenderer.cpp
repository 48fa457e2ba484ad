/*
 * Turns a set of cells into one mesh of border pieces or of fill pieces. The public calls choose
 * the kind of piece and how diagonal cells are treated, and all of them end in Build, which asks a
 * CellShape for each non-empty cell. Border and fill replace each other's mesh, so showing both
 * takes two renderers.
 */
#include "match3/view/tiles/TilesBorderRenderer.h"

#include "engine/platform/Platform.h"

namespace rivetta::NXMatch3 {

void TilesBorderRenderer::ShowBorderOnLevel(TilesSlotsProvider& cells) {
  if (style.dontConnectDiagonalSlots) return ShowBorderOnLevelDontConnectDiagonalSlots(cells);
  ShowBorderOnLevelConnectDiagonalSlots(cells);
}

void TilesBorderRenderer::ShowBorderOnLevel(const LevelDefinition& level) {
  LevelDefinitionTilesSlotsProvider cells(level);
  ShowBorderOnLevel(cells);
}

void TilesBorderRenderer::ShowSlotsOnLevel(TilesSlotsProvider& cells) {
  if (style.dontConnectDiagonalSlots) return ShowSlotsOnLevelDontConnectDiagonalSlots(cells);
  ShowSlotsOnLevelConnectDiagonalSlots(cells);
}

void TilesBorderRenderer::ShowSlotsOnLevel(const LevelDefinition& level) {
  LevelDefinitionTilesSlotsProvider cells(level);
  ShowSlotsOnLevel(cells);
}

void TilesBorderRenderer::ShowBorderOnLevelConnectDiagonalSlots(TilesSlotsProvider& cells) {
  // A lone cell has eight border pieces, four strips and four corners. The count only sizes the
  // buffers, so a cell may give more.
  Build(cells, false, &CellShape::Border, 8);
}

void TilesBorderRenderer::ShowBorderOnLevelDontConnectDiagonalSlots(TilesSlotsProvider& cells) {
  Build(cells, true, &CellShape::Border, 8);
}

void TilesBorderRenderer::ShowSlotsOnLevelConnectDiagonalSlots(TilesSlotsProvider& cells) {
  Build(cells, false, &CellShape::Fill, 1);
}

void TilesBorderRenderer::ShowSlotsOnLevelDontConnectDiagonalSlots(TilesSlotsProvider& cells) {
  Build(cells, true, &CellShape::Fill, 1);
}

void TilesBorderRenderer::SetBuffersToToMesh() {
  CopyToMesh();
  // Otherwise the sorting already set on the renderer stays in force.
  if (setSortingSettings) sortingSettings.Set(this);
}

void TilesBorderRenderer::Build(TilesSlotsProvider& cells, bool dontConnectDiagonalSlots,
                                CellShape::Pieces (CellShape::*piecesOf)() const, int piecesPerCell) {
  // Works on a copy, so that the variants that name their diagonal treatment can override the flag
  // and leave `style` as it was.
  TileStyle shape = style;
  shape.dontConnectDiagonalSlots = dontConnectDiagonalSlots;
  ClearAndInit(cells.MaxSlots() * piecesPerCell);
  const auto& slots = cells.GetAllSlots();
  // The platform is asked for only once it is known to exist. The slots are copied, so they
  // outlive a provider made just for this call.
  if (Platform::exists() && Platform::current().isDeveloperMode()) cachedProviderDebug = slots;
  for (const auto& slot : slots) {
    if (slot.isEmpty()) continue;
    for (const auto& [pos, uv] : (CellShape(cells, slot.position, shape).*piecesOf)()) DrawRectangle(pos, uv);
  }
  SetBuffersToToMesh();
}

}  // namespace rivetta::NXMatch3
