/*
 * Draws a level's cells and their borders into a single mesh. Each rectangle takes its first
 * texture coordinates from a fixed patch, one for cells and one for borders, while the further
 * sets hold the piece's atlas tile or the solid mask. The room is set aside first, then old
 * contents are cleared, and the upload follows once all cells are added.
 */
#include "match3/view/tiles/TilesRenderer.h"

#include <array>

#include "match3/model/board/TilesSlotsProvider.h"
#include "match3/model/level/LevelDB.h"
#include "match3/view/tiles/CellShape.h"

namespace rivetta::NXMatch3 {

namespace {

constexpr Rect cellPaint{0, 0, 0.5f, 0.5f};
constexpr Rect borderPaint{0.05f, 0.05f, 0.1f, 0.1f};
// The cell, four strips and four corners.
constexpr int piecesPerCell = 9;
// Must match the corner order in QuadRenderer.cpp, or `uv2` would belong to other vertices than
// the position does.
constexpr std::array<Vec2, 4> cornerOrder{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};

}  // namespace

void TilesRenderer::ShowLevel() {
  const LevelDB* database = LevelDB::instance();
  // Without a database or levels, what was drawn before stays.
  if (database && !database->levels.empty()) ShowLevel(database->levels.front());
}

void TilesRenderer::ShowLevel(const LevelDefinition& level) {
  LevelDefinitionTilesSlotsProvider cells(level);
  Init();
  InitBuffers(cells.MaxSlots());
  ClearBuffers();
  // ClearBuffers does not reach this list, and leftovers from an earlier level would shift the new
  // entries.
  uv2Buffer.clear();
  for (const auto& slot : cells.GetAllSlots()) {
    if (slot.isEmpty()) continue;
    // The offset stays 0, so strips start at the cell's edge and lie outside it, and the fill is
    // one full square.
    const CellShape shape(cells, slot.position, {.slotSize = slotSize, .borderSize = borderSize});
    for (const auto& piece : shape.Fill())
      DrawRectangle(piece.pos, cellPaint, SolidRectMask(), SolidRectMask());
    for (const auto& piece : shape.Border()) DrawRectangle(piece.pos, borderPaint, piece.uv, piece.uv);
  }
  CopyToMesh();
}

void TilesRenderer::InitBuffers(int maxSlots) {
  // Zero capacity marks the first call. Ten slots make room for 360 vertices and 540 indices.
  if (uv2Buffer.capacity() == 0) uv2Buffer.reserve(cornerOrder.size() * piecesPerCell * maxSlots);
  QuadRenderer::InitBuffers(4 * piecesPerCell * maxSlots, 6 * piecesPerCell * maxSlots);
}

void TilesRenderer::DrawRectangle(const Rect& pos, const Rect& uv, const Rect& uv1, const Rect& uv2) {
  QuadRenderer::DrawRectangle(pos, uv, uv1);
  for (Vec2 corner : cornerOrder) uv2Buffer.push_back(uv2.PointAt(corner));
}

bool TilesRenderer::IsEmptySlot(const LevelDefinition& level, IntVector2 position) {
  const SlotDefinition* cell = level.GetSlot(position);
  return !cell || cell->slotType == SlotType::Empty;
}

// Not the exact opposite of IsEmptySlot: a slot whose type is neither Empty nor PlayingSpace fails
// both tests. A null slot counts as empty.
bool TilesRenderer::IsOccupiedSlot(const LevelDefinition& level, IntVector2 position) {
  const SlotDefinition* cell = level.GetSlot(position);
  return cell && cell->slotType == SlotType::PlayingSpace;
}

}  // namespace rivetta::NXMatch3
