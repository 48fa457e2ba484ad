/*
 * Checks what the view draws over the cells: the meshes that follow the obstacles, and the pool
 * that lends out hint outlines. Both need a dressed level, so the boards are built with
 * DressLevel.
 */
#include <gtest/gtest.h>

#include "match3/view/layers/BoardMeshes.h"
#include "match3/view/layers/SlotsRendererPool.h"
#include "match3/view/templates/LevelLayout.h"
#include "match3/view/tiles/TilesBorderRenderer.h"
#include "support/TestBoard.h"

namespace rivetta::NXMatch3 {
namespace {

int CellsUnder(const TestBoard& board, std::string_view meshName) {
  const GameObject* object = board.game().gameObject().FindDescendant(meshName, Search::ActiveOnly);
  // A tile mesh uses 16 vertices for each cell and the others 4, so dividing gives the number of
  // cells. A missing or inactive mesh counts as 0.
  const int verticesPerCell = meshName.ends_with("tiles") ? 16 : 4;
  return object ? static_cast<int>(object->GetComponent<MeshRenderer>()->mesh->vertices().size()) / verticesPerCell : 0;
}

TEST(Layers, FollowTheObstaclesAsTheyAreWornAway) {
  TestBoard board({"R+slate2+buried G B+snow Y+basket1 P+bubble O+carpet"}, {.dress = DressLevel});
  EXPECT_EQ(CellsUnder(board, "slate_1 tiles"), 1);
  EXPECT_EQ(CellsUnder(board, "carpet fill"), 1);

  // The order matters for cell 0: the first hit removes the upper slate, and the second the lower
  // one together with the hole of the picture.
  const std::pair<const char*, int> layers[]{
      {"slate_2 tiles", 0}, {"hole tiles", 0}, {"snow tiles", 2}, {"basket fill", 3}, {"bubbles tiles", 4}};
  for (const auto& [mesh, x] : layers) {
    EXPECT_EQ(CellsUnder(board, mesh), 1) << mesh;
    board.Hit({x, 0});
    EXPECT_EQ(CellsUnder(board, mesh), 0) << mesh;
  }
  EXPECT_EQ(CellsUnder(board, "slate_1 tiles"), 0);
}

TEST(HintOutlines, AreLentToOneUserAtATimeLastReturnedFirst) {
  TestBoard board({"R"}, {.dress = DressLevel});
  SlotsRendererPool& pool = *board.game().gameObject().GetComponentInChildren<SlotsRendererPool>();
  TilesBorderRenderer* first = &pool.Next();
  TilesBorderRenderer* second = &pool.Next();
  // The second outline is returned twice but must be stored once, or it would be lent to two
  // users.
  for (TilesBorderRenderer* outline : {first, second, second}) pool.ReturnRenderer(outline);
  EXPECT_FALSE(first->isLive());
  EXPECT_EQ(&pool.Next(), second);
  EXPECT_EQ(&pool.Next(), first);
  EXPECT_TRUE(first->isLive());
}

}  // namespace
}  // namespace rivetta::NXMatch3
