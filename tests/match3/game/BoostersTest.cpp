/*
 * Covers what a player brings to a level: hammers aimed at a cell, and powerups placed on the
 * board. A hammer is first shown, which starts the selection, and then spent by a press on a cell;
 * the effect follows while the board settles. Placing a powerup runs as an action that looks for a
 * suitable cell and reports back only when it found one.
 */
#include <gmock/gmock.h>

#include "match3/game/boosters/PlacePowerupAction.h"
#include "match3/view/templates/PiecePools.h"
#include "support/TestBoard.h"
#include "support/TestHammer.h"
#include "support/Weightless.h"

namespace rivetta::NXMatch3 {
namespace {

const Rows aroundABox{"R G B", "Y P #", "B R G"};

TEST(Hammer, IsSpentAtThePressAndStrikesOneCellWhenItLands) {
  TestBoard board(Weightless(aroundABox), {.dress = AddPiecePools});
  TestHammer hammer(PowerupType::Hammer, 1);
  board.game().Callback_ShowActivatePowerup(hammer);
  board.Press({1, 1});
  EXPECT_EQ(hammer.ownedCount(), 0);
  // The count is already down while the board is still unchanged, so the price is paid before the
  // strike. Input stays suspended in between.
  EXPECT_EQ(board.Picture(), aroundABox);
  EXPECT_TRUE(board.game().isUserInteractionSuspended());

  board.Settle();
  // The box beside the struck cell is untouched: unlike a match, a hammer does not hit neighbours.
  EXPECT_EQ(board.Picture(), (Rows{"R G B", "Y . #", "B R G"}));
  EXPECT_EQ(hammer.usedCount(), 1);
  EXPECT_EQ(board.screen.stageState()->hammersUsed, 1);
  EXPECT_EQ(board.movesMade(), 0);
}

TEST(Hammer, ThePowerHammerClearsARowAndAColumn) {
  TestBoard board(Weightless(aroundABox));
  TestHammer hammer(PowerupType::PowerHammer, 1);
  board.game().Callback_ShowActivatePowerup(hammer);
  board.Press({1, 1});
  board.Settle();
  // Row 1 and column 1 are cleared, and the box in that row goes with them.
  EXPECT_EQ(board.Picture(), (Rows{"R . B", ". . .", "B . G"}));
  EXPECT_EQ(board.screen.stageState()->powerHammersUsed, 1);
}

TEST(Hammer, APressBesideTheBoardCostsNothingAndAnUnownedOneCannotBeAimed) {
  TestBoard board(Weightless(aroundABox));
  TestHammer hammer(PowerupType::Hammer, 1);
  board.game().Callback_ShowActivatePowerup(hammer);
  EXPECT_TRUE(board.board().isPowerupSelectionActive);
  // The board is three cells wide, so x = 3 is beside it. The press ends the selection and keeps
  // the hammer.
  board.Press({3, 1});
  EXPECT_FALSE(board.board().isPowerupSelectionActive);
  EXPECT_EQ(hammer.ownedCount(), 1);

  hammer.SetOwnedCount(0);
  board.game().Callback_ShowActivatePowerup(hammer);
  EXPECT_FALSE(board.board().isPowerupSelectionActive);
}

TEST(Hammer, IsPutAwayUnspentWhenTheGoalsAreMetWhileItIsAimed) {
  TestBoard board(Weightless({"R G R #", "B R Y G"}), {.goals = {Collect(ItemColor::Red, 3)}});
  TestHammer hammer(PowerupType::Hammer, 1);
  // The swap completes the three reds of the goal, but the hammer is aimed before they have been
  // counted.
  board.game().TrySwitchSlots({1, 0}, {1, 1}, true);
  board.game().Callback_ShowActivatePowerup(hammer);
  ASSERT_TRUE(board.board().isPowerupSelectionActive);

  board.StepUntil([&] { return board.board().isEndConditionReached; });
  // The selection is checked one step after the end condition is reached.
  board.Step();
  EXPECT_FALSE(board.board().isPowerupSelectionActive);
  board.Press({0, 0});
  EXPECT_EQ(hammer.ownedCount(), 1);
}

TEST(PlacePowerup, PrefersAPlainChipFromWhichItCanBeUsed) {
  struct Case {
    const char* row;
    ChipType powerup;
    const char* expected;
  };
  // The bomb skips the powerup, the boxed chip and the bunny. The disco ball passes over the red
  // chip, which a gap cuts off, for the green one beside a powerup. Without a plain chip an empty
  // cell will do, and with neither nothing is placed.
  for (const auto& [row, powerup, expected] :
       {Case{"^ R+# G bunny", ChipType::Bomb, "^ # * b"}, Case{"R _ G ^", ChipType::DiscoBall, "R _ @ ^"},
        Case{"rock . rock", ChipType::Bomb, "X * X"}, Case{"rock hat", ChipType::Bomb, "X X"}}) {
    TestBoard board(Weightless({row}));
    bool isPlaced = false;
    board.board().actionManager.Start<PlacePowerupAction>(PlacePowerupAction::Parameters{
        .game = &board.game(), .powerup = powerup, .internalAnimation = true, .onComplete = [&] {
          isPlaced = true;
        }});
    board.Settle();
    EXPECT_EQ(board.Picture().front(), expected);
    // On the row without room the callback must not run.
    EXPECT_EQ(isPlaced, board.Count('*') + board.Count('@') > 0) << row;
  }
}

TEST(PlacePowerup, StartBoostersComeOneAfterAnotherIntoDifferentCells) {
  TestBoard board(Weightless({"R G"}),
                  {.params = {.activeBoosters = {{BoosterType::BombBooster}, {BoosterType::SeekingMissle}}}});
  // The first booster is in place as soon as the board is built, while the second still waits.
  EXPECT_EQ(board.Count('*'), 1);
  EXPECT_EQ(board.Count('^'), 0);
  board.Settle();
  // There are only two cells, so finding both powerups proves that they did not land on each
  // other.
  EXPECT_EQ(board.Count('*') + board.Count('^'), 2);
}

}  // namespace
}  // namespace rivetta::NXMatch3
