/*
 * Checks the meshes that the tile renderers build by reading their vertices, texture coordinates
 * and triangles back. The helpers cut a mesh into quads and turn a point on the board into the
 * texture coordinates shown there, so a test can ask what is visible at a place. Boards lie
 * centred on the origin. Where a test uses one renderer repeatedly, each build has to replace the
 * mesh of the one before.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Random.h"
#include "match3/model/board/TilesSlotsProvider.h"
#include "match3/view/tiles/BorderTilemapRenderer.h"
#include "match3/view/tiles/MeshRendererDemo.h"
#include "match3/view/tiles/TiledSpriteRenderer.h"
#include "match3/view/tiles/TilesBorderRenderer.h"
#include "match3/view/tiles/TilesRenderer.h"
#include "support/Printers.h"
#include "support/TestBoard.h"

namespace rivetta::NXMatch3 {
namespace {

using testing::ElementsAre;

// Holds only where no two quads share a vertex, so not for the mesh of MeshRendererDemo.
int QuadCount(const MeshRenderer& renderer) { return static_cast<int>(renderer.mesh->vertices().size()) / 4; }

// Corners 0 and 2 lie opposite each other and so span the quad. This works for positions and
// texture coordinates alike, as both are stored per vertex.
Rect QuadOf(const auto& corners, int quad) { return Rect::Between(corners[4 * quad], corners[4 * quad + 2]); }

// The texture coordinates of every quad that covers the point.
std::vector<Vec2> SamplesAt(const MeshRenderer& renderer, Vec2 point) {
  std::vector<Vec2> samples;
  for (int quad = 0; quad < QuadCount(renderer); ++quad) {
    const Rect area = QuadOf(renderer.mesh->vertices(), quad);
    // The point's place within the quad, 0 to 1 on each axis, is carried over to the quad's
    // texture area. Overlapping quads each add an entry, so the size of the result tells how often
    // the point is covered.
    if (area.Contains(point)) samples.push_back(QuadOf(renderer.mesh->uv(), quad).PointAt((point - area.min()) / area.size()));
  }
  return samples;
}

float LargerAxis(Vec2 v) { return std::max(std::abs(v.x), std::abs(v.y)); }

// In squares, as a border's corners are.
float DistanceToCells(const LevelDefinition& level, Vec2 point) {
  LevelDefinitionTilesSlotsProvider cells(level);
  float distance = 100;
  for (const auto& slot : cells.GetAllSlots()) {
    const Vec2 centre = cells.StartPosition(1) + Vec2(slot.position.ToVector3()) + 0.5f;
    // Half a square is taken off to measure from the cell's edge: a point 0.7 right and 0.2 up
    // from the centre is 0.2 away, and one inside the cell gets a negative distance.
    if (slot.isOccupied) distance = std::min(distance, LargerAxis(point - centre) - 0.5f);
  }
  return distance;
}

TEST(Border, CoversTheRimOfAnyShapeExactlyOnceWithTheRightPartOfItsProfile) {
  RandomGenerator generator(7);
  TilesBorderRenderer border;
  for (int round = 0; round < 30; ++round) {
    LevelDefinition level = DrawLevel(Rows(4, ". . . ."));
    for (SlotDefinition& slot : level.slots) {
      if (generator.Value() < 0.4f) slot.slotType = SlotType::Empty;
    }
    border.ShowBorderOnLevel(level);
    // The odd starts keep the samples off multiples of an eighth, and so off the cells' edges,
    // where two quads that meet could both claim a point.
    for (float x = -2.43f; x < 2.5f; x += 0.125f) {
      for (float y = -2.41f; y < 2.5f; y += 0.125f) {
        const float depth = DistanceToCells(level, {x, y}) / border.style.borderSize;
        const std::vector<Vec2> samples = SamplesAt(border, {x, y});
        // Depth runs from 0 at the nearest cell to 1 at the border's outer rim. Strictly between
        // them one quad must cover the point, elsewhere none.
        ASSERT_EQ(samples.size(), depth > 0 && depth < 1 ? 1u : 0u) << x << ", " << y << " in round " << round;
        if (samples.empty()) continue;
        // Depth 0 is on the square ring 0.25 from the texture's centre, and the profile runs from
        // there outwards to 0.5 or inwards to 0. Depth 0.5 is therefore found at 0.375 or at
        // 0.125, and the formula gives 0.5 for both.
        ASSERT_NEAR(std::abs(LargerAxis(samples[0] - 0.5f) - 0.25f) / 0.25f, depth, 1e-4);
      }
    }
  }
}

TEST(Border, JoinsCellsThatTouchAtACornerUnlessToldNotTo) {
  const LevelDefinition level = DrawLevel({"_ .",
                                           ". _"});
  TilesBorderRenderer border;
  border.style.borderOffset = 0.125f;
  border.ShowBorderOnLevel(level);
  EXPECT_EQ(QuadCount(border), 16);
  EXPECT_EQ(QuadOf(border.mesh->vertices(), 3), Rect::Between({-0.875f, -0.125f}, {-0.125f, 0.125f}));
  EXPECT_EQ(QuadOf(border.mesh->vertices(), 4), Rect(-0.125f, -0.125f, 0.25f, 0.25f));
  EXPECT_EQ(QuadOf(border.mesh->uv(), 4), Rect(0.25f, 0.5f, 0.25f, 0.25f));

  border.style.dontConnectDiagonalSlots = true;
  border.ShowBorderOnLevel(level);
  // Two cells have eight sides and eight corners in either mode, so only the texture areas tell
  // the modes apart.
  EXPECT_EQ(QuadCount(border), 16);
  EXPECT_EQ(QuadOf(border.mesh->uv(), 5), Rect(0.75f, 0.75f, 0.25f, 0.25f));

  border.ShowBorderOnLevel(DrawLevel({"_"}));
  EXPECT_EQ(QuadCount(border), 0);
}

TEST(Fill, KeepsBackFromEdgesAndInnerCornersWhenSeparated) {
  TilesBorderRenderer fill;
  fill.style = {.dontConnectDiagonalSlots = true, .slotSize = 2, .borderOffset = 0.5f};
  fill.ShowSlotsOnLevel(DrawLevel({". _",
                                   ". ."}));
  EXPECT_EQ(QuadCount(fill), 5);
  // The lower left cell has neighbours above and to the right but none diagonally between them, so
  // this inner corner stays bare.
  EXPECT_THAT(SamplesAt(fill, {-0.25f, -0.25f}), ElementsAre());
  EXPECT_THAT(SamplesAt(fill, {-1.75f, 1}), ElementsAre());
  // Cells that touch are filled up to their common edge. The texture spans a cell of size 2, and
  // this point lies 1.75 into it: 1.75 / 2 = 0.875.
  EXPECT_THAT(SamplesAt(fill, {-0.25f, -1}), ElementsAre(Vec2(0.875f, 0.5f)));
  EXPECT_THAT(SamplesAt(fill, {0.25f, -1}), ElementsAre(Vec2(0.125f, 0.5f)));
}

TEST(Autotiles, TakeTheFirstPieceThatFitsEachQuarter) {
  const LevelDefinition level = DrawLevel({". . _",
                                           ". . ."});
  LevelDefinitionTilesSlotsProvider cells(level);
  BorderTilemapRenderer tiles;
  tiles.tilemap = BorderTilemap::OfStandardSheet(nullptr);
  tiles.ShowBorder(cells);
  const auto pieceAt = [&](Vec2 point) { return glm::floor(SamplesAt(tiles, point).at(0) / tiles.tilemap.uvSize); };
  // In these five results the column follows the quarter of the cell and the row its surroundings:
  // outer corner, two kinds of side, inner corner, enclosed.
  EXPECT_EQ(pieceAt({-1.25f, -0.75f}), Vec2(0, 0));
  EXPECT_EQ(pieceAt({-1.25f, -0.25f}), Vec2(2, 1));
  EXPECT_EQ(pieceAt({-0.75f, -0.75f}), Vec2(1, 2));
  EXPECT_EQ(pieceAt({0.25f, -0.25f}), Vec2(3, 3));
  EXPECT_EQ(pieceAt({-0.75f, 0.25f}), Vec2(1, 4));
  EXPECT_FLOAT_EQ(tiles.mesh->uv().front().x, 0.0025f);

  using Piece = BorderTilemap::TilePiece;
  const Piece::PositionDefinition overhang{.conditions = {{{0, 1}, Piece::ConditionEnum::Full}},
                                           .drawableRects = {{{-0.5f, -0.75f, 1, 1}, {0, 0, 1, 1}}}};
  tiles.tilemap.tiles = {{.positions = {overhang}, .rowColumnInTileMap = {}}};
  tiles.ShowBorder(cells);
  // Only the left and middle cells of the lower row have a cell above them. The first is centred
  // on (-1, -0.5), and adding (-0.5, -0.75) gives (-1.5, -1.25).
  ASSERT_EQ(QuadCount(tiles), 2);
  EXPECT_EQ(QuadOf(tiles.mesh->vertices(), 0), Rect(-1.5f, -1.25f, 1, 1));
}

TEST(MaskedTiles, CarryTheAtlasInTheirSecondCoordinates) {
  TilesRenderer tiles;
  tiles.ShowLevel(DrawLevel({"."}));
  ASSERT_EQ(QuadCount(tiles), 9);
  EXPECT_EQ(tiles.mesh->uv1().front(), Vec2(0.21f));
  EXPECT_EQ(QuadOf(tiles.mesh->vertices(), 1), Rect(-0.75f, -0.5f, 0.25f, 1));
  EXPECT_EQ(QuadOf(tiles.mesh->uv1(), 1), Rect(0, 0.25f, 0.25f, 0.5f));
}

TEST(TiledSprite, RepeatsItsTexturePerCellAndBuildsAfresh) {
  TiledSpriteRenderer belt;
  belt.sortingSettings = {.sortingLayerId = 3, .sortingOrder = 7};
  belt.ClearAndInit(2);
  for (int i = 0; i < 3; ++i) belt.DrawRectangle(Rect(i, 0, 1, 1), {0, 0, 1, 1});
  belt.CopyToMesh();
  EXPECT_EQ(belt.mesh->vertices().size(), 12u);
  EXPECT_EQ(belt.mesh->triangles().size(), 18u);
  EXPECT_EQ(belt.sorting().order, 7);

  belt.ClearAndInit(1);
  belt.DrawRectangle(Rect::Between({-0.5f, -0.5f}, {0.5f, 2.5f}), {0, 0, 1, 3});
  belt.CopyToMesh();
  ASSERT_EQ(QuadCount(belt), 1);
  EXPECT_EQ(QuadOf(belt.mesh->uv(), 0), Rect(0, 0, 1, 3));
  EXPECT_THAT(belt.mesh->triangles(), ElementsAre(0, 2, 1, 2, 0, 3));
}

TEST(JitteredGrid, StaysCloseToItsLattice) {
  MeshRendererDemo grid;
  grid.DoUpdateMesh();
  ASSERT_EQ(grid.mesh->vertices().size(), 30u);
  // Six by five shared vertices enclose 20 cells of two triangles each, and 20 * 6 = 120.
  EXPECT_EQ(grid.mesh->triangles().size(), 120u);
  EXPECT_TRUE(grid.mesh->IsDrawable(0));
  for (int i = 0; i < 30; ++i) {
    // The texture coordinates keep the regular layout, so a vertex's undisturbed place can be
    // worked out from them.
    const Vec2 lattice = (grid.mesh->uv()[i] - 0.5f) * Vec2(1, 0.8f);
    EXPECT_LE(glm::distance(Vec2(grid.mesh->vertices()[i]), lattice), 0.0201f);
  }
}

}  // namespace
}  // namespace rivetta::NXMatch3
