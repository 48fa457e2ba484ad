/*
 * Checks which move is hinted to the player, and when. Most tests use one board with three known
 * moves and tell the chosen one by its column, while the level's preference, the goals and the
 * moves left vary. Others look at combinations of powerups, at the idle time before a hint
 * appears, and at the count of what the goals still need.
 */
#include <gmock/gmock.h>

#include <set>

#include "match3/view/hints/ShowPotentialMatchAction.h"
#include "support/TestBoard.h"
#include "support/Weightless.h"

namespace rivetta::NXMatch3 {
namespace {

// Three moves, each a swipe up from the bottom row: three red at x = 1, a blue rocket at x = 5, and a
// green disco ball at x = 11.
LevelDefinition ThreeMoves(SuggestMoveType suggestion, int moves = 20) {
  // The walls stand beside the empty cells. Without them the blue chip at x = 4 could also move
  // right to join two others, and so could the green one at x = 10, which would add moves to the
  // three.
  LevelDefinition level = Weightless({"R . R _ B+wall> . B+wall< B _ G G+wall> . G+wall< G",
                                      "_ R _ _ _ B _ _ _ _ _ G _ _"});
  level.suggestMoveType = suggestion;
  level.goals.movesCount = moves;
  return level;
}

// Expects a board that offers a match, because the hint's match is dereferenced unchecked.
int HintedColumn(TestBoard& board) {
  board.Step();
  return board.game().hints.ChooseHint().potentialMatch->swipeSlot.position.x;
}

TEST(Hints, FollowTheLevelsPreference) {
  using enum SuggestMoveType;
  struct Case {
    SuggestMoveType suggestion;
    int column;
  };
  // No move here makes a bomb, so asking for bombs first ends at the disco ball, as the normal
  // preference does.
  for (const auto& [suggestion, column] : {Case{Normal, 11}, Case{MatchesWithoutPowerupCreate, 1},
                                           Case{HorizontalVerticalMissleFirst, 5}, Case{BombsFirst, 11}}) {
    TestBoard board(ThreeMoves(suggestion), {.goals = {Collect(ItemColor::Red, 9)}});
    EXPECT_EQ(HintedColumn(board), column) << EnumName(suggestion);
  }
}

TEST(Hints, GoForTheGoalsOnTheLastMove) {
  TestBoard board(ThreeMoves(SuggestMoveType::Normal, 1), {.goals = {Collect(ItemColor::Red, 9)}});
  // With one move left the disco ball would come too late, so the red match for the goal is
  // chosen.
  EXPECT_EQ(HintedColumn(board), 1);
}

TEST(Hints, AreRandomInTheMiddleOfALevelThatAsksForIt) {
  TestBoard board(ThreeMoves(SuggestMoveType::GoodOnFirstAndLast2), {.goals = {Collect(ItemColor::Red, 9)}});
  const auto columnsHinted = [&] {
    std::set<int> columns;
    // If the three are equally likely, 30 draws miss one of them about once in 60,000 runs.
    for (int draw = 0; draw < 30; ++draw) columns.insert(HintedColumn(board));
    return columns;
  };
  EXPECT_THAT(columnsHinted(), testing::ElementsAre(1, 5, 11));
  board.game().OnUserMadeMove();
  EXPECT_THAT(columnsHinted(), testing::ElementsAre(11));
}

TEST(Hints, OfferADiscoBallWithAColourOnlyForAGoal) {
  const auto selected = [](const char* row, ItemColor wanted) {
    TestBoard board(Weightless({row}), {.goals = {Collect(wanted, 9)}});
    board.Step();
    // The selection weighs the goals per slot, so this data is filled in first.
    board.game().goals.FillSlotData(&board.game());
    const PowerupCombine* combine = board.game().hints.SelectPowerupCombine();
    return combine ? combine->combineType() : CombineType::Unknown;
  };
  EXPECT_EQ(selected("@ R", ItemColor::Red), CombineType::DiscoBallColor);
  EXPECT_EQ(selected("@ R", ItemColor::Blue), CombineType::Unknown);
  // The rocket with the bomb is preferred to both the two '^' pieces and the disco ball with a
  // goal colour.
  EXPECT_EQ(selected("@ R _ ^ ^ _ * -", ItemColor::Red), CombineType::RocketBomb);
}

TEST(Hints, ComeToAnIdlePlayerButNotUnderAFinger) {
  TestBoard board(ThreeMoves(SuggestMoveType::Normal));
  board.Press({0, 1});
  board.Wait(10);
  EXPECT_FALSE(board.game().showMatchAction->isAlive);
  board.Release();
  board.Step();
  EXPECT_TRUE(board.game().showMatchAction->isAlive);
  // A running hint does not count as movement, so the board is still settled.
  EXPECT_TRUE(board.board().isBoardSettled);
}

TEST(Hints, CountAFallingPickupAsTheWayItHasToGo) {
  TestBoard board({"ginger", "R", "G", "B+exit"},
                  {.goals = {Collect(ChipType::FallingGingerbreadMan, 2), Collect(ItemColor::Red, 10)}});
  // The pickup on the board has 3 cells to fall. The second one is not there yet and counts 4, as
  // many as the board has rows. The reds add 10.
  EXPECT_EQ(board.game().hints.TotalSlotsGoalsRemainingCount(), 3 + 4 + 10);
}

}  // namespace
}  // namespace rivetta::NXMatch3
