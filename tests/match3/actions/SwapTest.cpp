/*
 * Plays single swaps on small drawn boards and compares the result with a drawn picture. Pictures
 * list the top row first, while positions count y from the bottom, so {2, 0} is the third cell of
 * the last string. Boards wrapped in Weightless keep their pieces in place when the cells below
 * them empty; the test about falling chips leaves it off. A swap that leads nowhere must leave
 * both the picture and the move count as they were.
 */
#include <gtest/gtest.h>

#include "match3/game/actions/matches/CreatePowerupAction.h"
#include "match3/game/pieces/ChipViews.h"
#include "match3/model/settings/Match3Settings.h"
#include "match3/view/templates/PiecePools.h"
#include "support/Weightless.h"

namespace rivetta::NXMatch3 {

namespace {

TEST(Swap, ClearsAMatchAndCountsTheMove) {
  TestBoard board{Weightless({"R R G",
                              "Y B R"})};
  board.Swap({2, 0}, {2, 1});
  EXPECT_EQ(board.Picture(), (Rows{". . .",
                                   "Y B G"}));
  EXPECT_EQ(board.movesMade(), 1);
}

TEST(Swap, ThatAchievesNothingGoesBackAndIsNotCounted) {
  for (const char* row : {"R G B", "@ bunny B", "R . B"}) {
    for (const bool instant : {false, true}) {
      TestBoard board{row};
      const Rows before = board.Picture();
      board.game().TrySwitchSlots({0, 0}, IntVector2{1, 0}, instant);
      board.Settle();
      EXPECT_EQ(board.Picture(), before);
      EXPECT_EQ(board.movesMade(), 0) << row;
    }
  }
}

TEST(Swap, FiresAPowerupWhereItLandsAndStillMakesTheMatch) {
  // The red chip arrives at x = 0 and completes that column, while the rocket lands at x = 1 and
  // clears its new column. Only x = 2 is left, and both effects together cost one move.
  TestBoard board{Weightless({"R B Y",
                              "R G B",
                              "| R Y"})};
  board.Swap({0, 0}, {1, 0});
  EXPECT_EQ(board.Picture(), (Rows{". . Y",
                                   ". . B",
                                   ". . Y"}));
  EXPECT_EQ(board.movesMade(), 1);
}

TEST(Match, MakesThePowerupOfItsShapeWhereTheChipWasMovedTo) {
  struct Case {
    const char* shape;
    Rows rows;
    char powerup;
  };
  // In each, the red chip at the bottom moves up into the green one's place.
  const Case cases[] = {
      {"four across", {"R R G R", ". . R ."}, '|'},
      {"five across", {"R R G R R", ". . R . ."}, '@'},
      {"L", {". . R", ". . R", "R R G", ". . R"}, '*'},
      {"T", {". . R .", ". . R .", ". R G R", ". . R ."}, '*'},
      {"square", {". R R", ". R G", ". . R"}, '^'},
  };
  for (const Case& match : cases) {
    SCOPED_TRACE(match.shape);
    TestBoard board{Weightless(match.rows)};
    board.Swap({2, 0}, {2, 1});
    EXPECT_EQ(board.PieceAt({2, 1}), match.powerup);
    EXPECT_EQ(board.Count('R'), 0);
    EXPECT_EQ(board.PieceAt({2, 0}), 'G');
  }
}

TEST(Match, WhoseCreationTakesNoTimeShowsThePowerupAtFullSizeAtOnce) {
  TestBoard board{Weightless({"R R G R", ". . R ."}), {.dress = AddPiecePools}};
  Match3Settings::instance().Get<CreatePowerupAction::Settings>("createPowerupActionSettings") = {};
  board.Swap({2, 0}, {2, 1});
  // Stops the test on failure, because the next line dereferences the view of the piece in this
  // cell.
  ASSERT_EQ(board.PieceAt({2, 1}), '|');
  EXPECT_EQ(ViewOf(board.ChipAt({2, 1}))->localScale(), Vec3(1));
}

TEST(Match, ThatMakesAPowerupStillCountsEveryChipForTheGoal) {
  TestBoard board{Weightless({"R .",
                              "G R",
                              "R .",
                              "R ."}),
                  {.goals = {Collect(ItemColor::Red, 10)}}};
  board.Swap({1, 2}, {0, 2});
  // Four reds in a column make the '-' rocket. The chip that it replaces counts too, so 10 - 4 = 6
  // remain.
  EXPECT_EQ(board.PieceAt({0, 2}), '-');
  EXPECT_EQ(board.Remaining(), 6);
}

TEST(Match, OfFallingChipsMakesAPowerupToo) {
  // The red chip drops from the top row into the gap and completes a row of four without any swap.
  TestBoard board{". . R .",
                  "R R . R"};
  board.Settle();
  EXPECT_EQ(board.Picture(), (Rows{". . . .",
                                   ". . | ."}));
  EXPECT_EQ(board.movesMade(), 0);
}

}  // namespace

}  // namespace rivetta::NXMatch3
