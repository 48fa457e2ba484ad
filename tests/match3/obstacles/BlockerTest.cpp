/*
 * Checks how blockers wear down under matches, rockets and direct hits, and what they let their
 * chips do meanwhile. Most boards go through Weightless, where pieces stay put over empty cells,
 * so a picture shows the effect of the hit alone; the tests about falling use plain boards. A
 * typical test draws a cell with its cover, makes one swap or taps one rocket, and then compares
 * the layers left and the chip underneath.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "match3/model/obstacles/blockers/BasketBlocker.h"
#include "match3/model/obstacles/blockers/IceBlocker.h"
#include "match3/model/obstacles/blockers/NetMatchOrDestroyNextToLock.h"
#include "match3/model/obstacles/blockers/RockBlocker.h"
#include "match3/model/obstacles/bubbles/BubblesBoardComponent.h"
#include "match3/view/pieces/MultiLayerItemBehaviour.h"
#include "support/Weightless.h"

namespace rivetta::NXMatch3 {

namespace {

int Layers(const TestBoard& board, IntVector2 cell) { return board.SlotAt(cell).totalBlockerLevel(); }

TEST(Blocker, LosesALayerToTheHitsThatItsKindFeels) {
  struct Case {
    std::string cell;
    int layers, afterMatchBeside, afterRocket;
  };
  // The digit is not always the layer count: rock0 has one layer and rock2 three, while snow3 has
  // just one. Ice, chains and rocks ignore a match beside them but lose a layer to a rocket.
  const Case cases[] = {
      {"B+#2", 2, 1, 1},
      {"B+net", 1, 0, 0},
      {"B+chain2", 2, 2, 1},
      {"B+ice2", 2, 2, 1},
      {"B+basket2", 2, 1, 1},
      {"B+snow3", 1, 0, 0},
      {"B+bubble", 1, 0, 0},
      {"rock0", 1, 0, 0},
      {"rock2", 3, 3, 2},
      {"snowrock1", 2, 2, 1},
  };
  for (const Case& blocker : cases) {
    SCOPED_TRACE(blocker.cell);
    // Swapping (2,0) with (2,1) completes a red row right under the blocker at (1,2). The rocket
    // in the top left corner reaches the same cell along its own row.
    const LevelDefinition level = Weightless({"- " + blocker.cell + " Y",
                                              "R R G",
                                              "Y G R"});
    // A chip under a cover must still be there afterwards, even when the hit took the last layer.
    const bool coversChip = blocker.cell.starts_with('B');
    {
      TestBoard board{level};
      EXPECT_EQ(Layers(board, {1, 2}), blocker.layers);
      EXPECT_TRUE(board.SlotAt({1, 2}).isSlotSwapSuspended());
      board.Swap({2, 0}, {2, 1});
      EXPECT_EQ(Layers(board, {1, 2}), blocker.afterMatchBeside);
      EXPECT_EQ(board.ChipAt({1, 2}) != nullptr, coversChip);
    }
    // A new board, so that the loss from the match is not added to that from the rocket.
    TestBoard board{level};
    board.Tap({0, 2});
    EXPECT_EQ(Layers(board, {1, 2}), blocker.afterRocket);
    EXPECT_EQ(board.ChipAt({1, 2}) != nullptr, coversChip);
  }
}

TEST(Blocker, IgnoresARocketThatPassesBesideIt) {
  TestBoard board{Weightless({"# R+net G+basket B+snow rock0",
                              "- Y     P        Y      P"})};
  board.Tap({0, 0});
  // The rocket clears the whole row below, yet pieces destroyed by it do not count as a match
  // beside the blockers, so each keeps its layer.
  for (int x = 0; x < 5; ++x) EXPECT_EQ(Layers(board, {x, 1}), 1) << x;
}

TEST(Blocker, LetsItsChipMatchOnlyIfItIsIceAChainOrANet) {
  // The swap would line up three reds. If the covered chip may match, the cover takes the hit and
  // the chip stays while the other two go. If not, the swap is undone and the row reads as before.
  const std::pair<std::string, const char*> cases[] = {{"ice", "R . ."}, {"chain", "R . ."}, {"net", "R . ."}, {"basket", "R R G"}, {"snow", "R R G"}, {"#", "# R G"}};
  for (const auto& [cover, rowAfterwards] : cases) {
    TestBoard board{Weightless({"R+" + cover + " R G",
                                "Y B R"})};
    board.Swap({2, 0}, {2, 1});
    EXPECT_EQ(board.Picture().front(), rowAfterwards) << cover;
    // A swap that matches counts as one move and costs the layer, 1 - 1 = 0. A swap that is undone
    // leaves 1 - 0 = 1.
    EXPECT_EQ(Layers(board, {0, 1}), 1 - board.movesMade()) << cover;
  }
}

TEST(Blocker, PassesItsLastHitOnToAPickupOnlyIfItIsANetOrABasket) {
  TestBoard board{Weightless({"- bunny+net bunny+basket bunny+chain bunny+ice bunny+basket2"})};
  board.Tap({0, 0});
  // The net and the single basket let the hit through, so their bunnies go. The chain and the ice
  // absorb it, and the double basket still has a layer left.
  EXPECT_EQ(board.Picture(), Rows{". . . b b b"});
}

TEST(Blocker, CountsEveryLayerForItsGoal) {
  TestBoard board{
      Weightless({"- #3 R+net G+chain2 rock1"}),
      {.goals = {Collect(ChipType::Box), Collect(ChipType::Chain), Collect(ChipType::RockBlocker, 2)}}};
  // A net counts towards the box goal, so the box of 3 and the net make 4. The rocket takes one
  // layer from each and leaves 2.
  EXPECT_EQ(board.Remaining(0), 4);
  EXPECT_EQ(board.Remaining(1), 2);
  board.Tap({0, 0});
  EXPECT_EQ(board.Remaining(0), 2);
  EXPECT_EQ(board.Remaining(1), 1);
  EXPECT_EQ(board.Remaining(2), 1);
}

TEST(Blocker, FallsWithItsChipOnlyIfItIsIceOrABasket) {
  TestBoard board{"R+ice2 G+basket basket2 B+chain Y+#",
                  ".      .        .       .       ."};
  board.Settle();
  // X stands for the basket without a chip, which falls like the others. The chain and the box
  // hold their chips in the top row.
  EXPECT_EQ(board.Picture(), (Rows{". . . B #",
                                   "R G X . ."}));
  EXPECT_EQ(board.LevelOf<IceBlocker>({0, 0}), 2);
  EXPECT_EQ(board.LevelOf<BasketBlocker>({1, 0}), 1);
  EXPECT_EQ(board.LevelOf<BasketBlocker>({2, 0}), 2);
}

TEST(Blocker, KeepsADiscoBallOffItsCellUnlessItIsIceANetOrAChainAndNoBombsAreMade) {
  struct Case {
    const char* cell;
    bool withBombs, withoutBombs;
  };
  const Case cases[] = {{"R+ice", true, false}, {"R+net", true, false}, {"R+chain", true, false}, {"R+#", true, true}, {"rock0", true, true}, {"R+basket", true, true}, {"R+snow", true, true}};
  for (const Case& blocker : cases) {
    TestBoard board{blocker.cell};
    const auto* cover = board.Find<LayeredBlocker>({0, 0});
    ASSERT_NE(cover, nullptr) << blocker.cell;
    // True means that the cell is closed to the disco ball. When bombs are to be made every cover
    // here closes it; otherwise ice, nets and chains leave it open.
    EXPECT_EQ(cover->IsAvailableForDiscoBombSuspended(true), blocker.withBombs) << blocker.cell;
    EXPECT_EQ(cover->IsAvailableForDiscoBombSuspended(false), blocker.withoutBombs) << blocker.cell;
  }
}

TEST(Box, LooksEmptyOrLikeAPictureWhenItHoldsNoChip) {
  LevelDefinition level = Weightless({"R+# # #+slate+buried"});
  TestBoard board{level};
  EXPECT_EQ(board.Find<NetMatchOrDestroyNextToLock>({0, 0})->displayChipType(), ChipType::Box);
  EXPECT_EQ(board.Find<NetMatchOrDestroyNextToLock>({1, 0})->displayChipType(), ChipType::BoxEmpty);
  EXPECT_EQ(board.Find<NetMatchOrDestroyNextToLock>({2, 0})->displayChipType(),
            ChipType::BoxWithBurriedElement);
}

TEST(SnowRock, SparesTheMoveItsBubbleEvenWhenAHitLeavesItWhole) {
  for (const auto& [rock, bubbles] : {std::pair{"snowrock1", 1u}, {"rock1", 2u}}) {
    TestBoard board{Weightless({std::string("R+bubble G _ ") + rock + " _",
                                "_        _ _ _         |"})};
    // TapOnSlot starts the move without waiting for its end, so the hit that follows still belongs
    // to that move.
    board.game().TapOnSlot({4, 0});
    board.Hit({3, 1});
    // This hit takes no layer from either rock. The snow rock still keeps the bubble from
    // spreading, while beside the plain one it grows to two.
    EXPECT_EQ(board.LevelOf<RockBlocker>({3, 1}), 2) << rock;
    EXPECT_EQ(board.board().bubblesBoardComponent->allSlotsContainingBubbles().size(), bubbles) << rock;
  }
}

TEST(Rock, ShowsEachOfItsLayersInTurn) {
  TestBoard board{Weightless({"- rock2",
                              ". |"})};
  GameObject& view = board.game().gameObject().AddChild("rock");
  auto& layered = view.AddComponent<MultiLayerItemBehaviour>();
  // The reference stays valid only because no further layer set is added to the list.
  auto& rock = layered.layerSetList.emplace_back();
  rock.chipType = ChipType::RockBlocker;
  for (int layer = 0; layer < 3; ++layer) rock.layers.push_back({view.AddChild("layer")});
  // Three layers have indices 2 to 0, so the view starts at 2. The rocket along the row brings it
  // to 1 and the one from below to 0.
  layered.Init(ChipType::RockBlocker, 2);
  board.Find<RockBlocker>({1, 1})->Add(&layered);

  board.Tap({0, 1});
  EXPECT_TRUE(rock.layers[1].objectToShow->activeSelf());
  board.Tap({1, 0});
  EXPECT_TRUE(rock.layers[0].objectToShow->activeSelf());
}

TEST(Basket, ThatIsEmptyLeavesNothingBehind) {
  TestBoard board{"R",
                  "basket"};
  board.Hit({0, 0});
  EXPECT_EQ(board.Picture(), (Rows{".",
                                   "R"}));
}

TEST(Wall, StopsSwapsAndFallsButNotRockets) {
  TestBoard board{"B+wallv _        _",
                  ".       -+wall>  G"};
  // The wall refuses the swap, but the tapped rocket flies through it and clears G. B stays above
  // its empty cell because of the wall beneath it.
  EXPECT_FALSE(board.Swap({1, 0}, {2, 0}));
  board.Tap({1, 0});
  EXPECT_EQ(board.Picture(), (Rows{"B _ _",
                                   ". . ."}));
}

}  // namespace

}  // namespace rivetta::NXMatch3
