#include "match3/view/tiles/TilesRenderer.h"

#include "match3/model/board/TilesSlotsProvider.h"
#include "match3/model/level/LevelDB.h"
#include "match3/view/tiles/CellShape.h"

namespace rivetta::NXMatch3 {

namespace {

constexpr Rect cellPaint{0, 0, 0.5f, 0.5f};
constexpr Rect borderPaint{0.05f, 0.05f, 0.1f, 0.1f};
constexpr int piecesPerCell = 9;

}  // namespace

void TilesRenderer::ShowLevel() {
  const LevelDB* database = LevelDB::instance();
  if (database && !database->levels.empty()) ShowLevel(database->levels.front());
}

void TilesRenderer::ShowLevel(const LevelDefinition& level) {
  LevelDefinitionTilesSlotsProvider cells(level);
  ClearAndInit(cells.MaxSlots() * piecesPerCell);
  for (const auto& slot : cells.GetAllSlots()) {
    if (slot.isEmpty()) continue;
    const CellShape shape(cells, slot.position, {.slotSize = slotSize, .borderSize = borderSize});
    for (const auto& piece : shape.Fill()) DrawRectangle(piece.pos, cellPaint, SolidRectMask());
    for (const auto& piece : shape.Border()) DrawRectangle(piece.pos, borderPaint, piece.uv);
  }
  CopyToMesh();
}

}  // namespace rivetta::NXMatch3
