/*
 * Checks how belts carry pieces after a move, what stays behind, and how belts wait for falls and
 * hold back matches. Tap plays a move to its end, whereas TapOnSlot with StepUntil stops in the
 * middle, while the belt is running.
 */
#include <gtest/gtest.h>

#include "match3/model/obstacles/blockers/SnowCover.h"
#include "match3/model/obstacles/buried/SlotBurriedElement.h"
#include "match3/model/obstacles/buried/SlotColorSlate.h"
#include "match3/model/obstacles/conveyor/ConveyorBeltBoardComponent.h"
#include "match3/model/settings/Match3Settings.h"
#include "support/Weightless.h"

namespace rivetta::NXMatch3 {

namespace {

// In these boards a rocket in a column of its own is a move that touches nothing else.

TEST(Belt, InALoopTurnsByOneCellAMove) {
  TestBoard board{Weightless({"R+belt> G+beltv | |",
                              "Y+belt^ B+belt< . ."})};
  // Time alone does not turn the belt; it takes a move.
  board.Wait(1);
  EXPECT_EQ(board.PieceAt({0, 1}), 'R');
  board.Tap({2, 1});
  EXPECT_EQ(board.Picture(), (Rows{"Y R . |",
                                   "B G . ."}));
  board.Tap({3, 1});
  EXPECT_EQ(board.Picture(), (Rows{"B Y . .",
                                   "G R . ."}));
}

TEST(Belt, ThatIsOpenBringsItsLastPieceBackToTheStart) {
  for (const bool shouldJump : {false, true}) {
    TestBoard board{Weightless({"R+belt> gap+belt> #2+belt> B+belt> |"}), {.dress = [&](Match3Game&) {
                      Match3Settings::instance()
                          .Get<ConveyorBeltBoardComponent::Settings>("conveyorBeltSettings")
                          .shouldJump = shouldJump;
                    }}};
    board.Tap({4, 0});
    // B returns to the first cell, whether it jumps or not, and the others advance by one. The gap
    // travels along as X, and the box keeps both layers.
    EXPECT_EQ(board.Picture().front().substr(0, 5), "B R X");
    EXPECT_EQ(board.BoxLevel({3, 0}), 2);
  }
}

TEST(Belt, LeavesSnowAndSlatesWhereTheyAre) {
  TestBoard board{Weightless({"R+snow+belt> G+slate2+belt> B+belt> |"})};
  board.Tap({3, 0});
  EXPECT_EQ(board.Picture(), Rows{"B R G ."});
  EXPECT_NE(board.Find<SnowCover>({0, 0}), nullptr);
  EXPECT_NE(board.Find<SlotColorSlate>({1, 0}), nullptr);
}

TEST(Belt, MakesAMatchOnlyOnceItsPiecesHaveArrived) {
  TestBoard board{Weightless({".       R       . .",
                              "R+belt> G+belt> . |",
                              ".       R       . ."})};
  board.game().TapOnSlot({3, 1});
  board.StepUntil([&] { return board.game().isConveyorMoving(); });
  // The model already has R in its new cell, completing the column, but the match may not start
  // while the piece is still on its way.
  board.Step(3);
  EXPECT_EQ(board.PieceAt({1, 1}), 'R');
  EXPECT_TRUE(board.board().actionManager.isEmpty());
  board.Settle();
  EXPECT_EQ(board.Count('R'), 0);
}

TEST(Belt, WaitsForAChipFallingOntoAnotherBelt) {
  TestBoard board{"_       _       _ B+ice   _",
                  "_       _       _ #       _",
                  "_       _       _ |+belt> Y+belt>",
                  "R+belt> G+belt> _ _       _"};
  board.Wait(1);
  board.game().TapOnSlot({3, 1});
  // The rocket clears the box and the ice, and B drops two cells to (3,1). The belt starts only
  // after that, so B is the piece it takes on to (4,1).
  board.StepUntil([&] { return board.game().isConveyorMoving(); });
  EXPECT_FALSE(board.game().isAnySlotMoving());
  EXPECT_EQ(board.PieceAt({4, 1}), 'B');
}

TEST(Belt, CarriesABuriedPictureUntilItsCellIsHit) {
  TestBoard board{Weightless({"R+buried+belt> G+belt> |"}), {.goals = {Collect(ChipType::BurriedElement)}}};
  board.Tap({2, 0});
  // The picture moved with its belt cell and is not yet collected; it takes a hit on the new cell.
  ASSERT_NE(board.Find<SlotBurriedElement>({1, 0}), nullptr);
  EXPECT_EQ(board.Remaining(), 1);
  board.Hit({1, 0});
  EXPECT_TRUE(board.isWon());
}

}  // namespace

}  // namespace rivetta::NXMatch3
