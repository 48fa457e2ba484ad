/*
 * Rebuilds a mesh that covers the non-empty cells quarter by quarter. For each quarter the tilemap
 * lists its candidate pieces, the first whose neighbour conditions hold is drawn, and the finished
 * buffers are uploaded along with the material. A piece with rectangles of its own is placed
 * around the cell's centre, and any other fills its plain quarter.
 */
#include "match3/view/tiles/BorderTilemapRenderer.h"

#include <algorithm>
#include <array>

#include "match3/model/board/TilesSlotsProvider.h"

namespace rivetta::NXMatch3 {

namespace {

using TilePiece = BorderTilemap::TilePiece;

constexpr std::array<IntVector2, 4> quarters{{{0, 0}, {0, 1}, {1, 0}, {1, 1}}};
// Keeps filtering from reaching into the next piece of the sheet.
constexpr float uvMargin = 0.01f;

bool Fits(const TilePiece::PositionDefinition& use, const TilesSlotsProvider& cells, IntVector2 position) {
  // A piece without conditions fits everywhere, because all_of is true for an empty list. The
  // interior piece of the standard sheet relies on this as the last resort.
  return std::ranges::all_of(use.conditions, [&](const TilePiece::Condition& condition) {
    const bool wantsCell = condition.conditionEnum == TilePiece::ConditionEnum::Full;
    return cells.GetSlot(position + condition.offset).isOccupied == wantsCell;
  });
}

}  // namespace

void BorderTilemapRenderer::ShowBorder(TilesSlotsProvider& cells) {
  // As much room as a border of plain quads would take.
  ClearAndInit(cells.MaxSlots() * 8);
  const Vec2 start = cells.StartPosition(slotSize);
  const auto& slots = cells.GetAllSlots();
  // Quarters form the outer loop because the candidates sit in one list that the next request
  // refills, so all cells must be done with it first.
  for (IntVector2 quarter : quarters) {
    const auto& candidates =
        tilemap.SortedTilesForTilePosition(BorderTilemap::TilePositionFromOffset(quarter));
    for (const auto& slot : slots) {
      if (slot.isEmpty()) continue;
      const auto piece = std::ranges::find_if(candidates, [&](const auto& candidate) {
        return Fits(*candidate.positionDefinition, cells, slot.position);
      });
      if (piece != candidates.end())
        DrawPiece(*piece, start + slotSize * Vec2(slot.position.ToVector3()), quarter);
    }
  }
  SetBuffersToToMesh();
}

void BorderTilemapRenderer::SetBuffersToToMesh() {
  CopyToMesh();
  if (setSortingSettings) sortingSettings.Set(this);
  // Repeated on each build, so a tilemap assigned since the last one brings its own texture and
  // material.
  tilemap.material->SetMainTexture(tilemap.texture);
  SetSharedMaterial(tilemap.material);
}

void BorderTilemapRenderer::DrawPiece(const BorderTilemap::SortedTilePiece& piece, Vec2 cellCorner,
                                      IntVector2 quarter) {
  const Vec2 half(slotSize / 2);
  const auto& drawables = piece.positionDefinition->drawableRects;
  for (const auto& [area, uv] : drawables) {
    const Vec2 centre = cellCorner + half;
    DrawRectangle(Rect::Between(centre + area.min() * slotSize, centre + area.max() * slotSize), uv);
  }
  if (!drawables.empty()) return;

  // With a slotSize of 1, quarter {1, 0} covers (0.5, 0) to (1, 0.5) from the cell's corner.
  const Vec2 min = cellCorner + half * Vec2(quarter.ToVector3());
  const Rect uv = piece.tilePiece->UvRect(tilemap);
  DrawRectangle(Rect::Between(min, min + half),
                Rect::Between(uv.PointAt(Vec2(uvMargin)), uv.PointAt(Vec2(1 - uvMargin))));
}

}  // namespace rivetta::NXMatch3
