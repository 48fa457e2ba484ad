/*
 * Follows a move from the swap to the end of a level: whether it counts, where its powerup
 * appears, what cascades do, and how the moves left lead to banners, a win, an offer or the next
 * board. Tests that need an unfinished state call the game directly and step the board themselves;
 * the others use helpers and look at the result. Weightless boards hold still, so a picture shows
 * the effect of the move alone.
 */
#include <gmock/gmock.h>

#include "support/HeadlessGame.h"
#include "support/TestBoard.h"
#include "support/Weightless.h"

namespace rivetta::NXMatch3 {
namespace {

using testing::ElementsAre;
using Outcome = TestScreen::Outcome;

LevelDefinition WithMoves(int count, LevelDefinition level) {
  level.goals.movesCount = count;
  return level;
}

// Swapping a chip of the bottom row with the one above it makes a match: at x = 1, and at x = 4.
LevelDefinition TwoMatches(int moves) {
  return WithMoves(moves, Weightless({"R G R B Y B",
                                      "P R O O B P"}));
}

TEST(Moves, CountOnlyWhenTheyAchieveSomething) {
  TestBoard board{"R G R #",
                  "B R Y G"};
  // A swap without a match is accepted and then goes back, so the call returns true. Swapping with
  // a box or with a cell off the board is refused outright.
  EXPECT_TRUE(board.Swap({0, 0}, {0, 1}));
  EXPECT_FALSE(board.Swap({3, 0}, {3, 1}));
  EXPECT_FALSE(board.Swap({3, 0}, {4, 0}));
  board.Tap({0, 0});
  EXPECT_EQ(board.Picture(), (Rows{"R G R #", "B R Y G"}));
  EXPECT_EQ(board.movesMade(), 0);
  // The statistics also keep attempts that achieved nothing: two entries, while the move counter
  // is still 0.
  EXPECT_EQ(board.board().gameStats.moves.size(), 2u);

  board.Swap({1, 0}, {1, 1});
  EXPECT_EQ(board.movesMade(), 1);
  EXPECT_EQ(board.board().gameStats.matchesFromUser, 1);
}

TEST(Moves, APowerupAppearsInTheSwappedCellThatItsMatchHolds) {
  for (const bool isSwipedIn : {true, false}) {
    TestBoard board(Weightless({"R R G R",
                                "B Y R B"}));
    // The red chip ends in {2, 1} whichever of the two cells the swipe starts from, so the rocket
    // must appear there both times.
    isSwipedIn ? board.Swap({2, 0}, {2, 1}) : board.Swap({2, 1}, {2, 0});
    EXPECT_EQ(board.Picture(), (Rows{". . | .", "B Y G B"}));
  }
}

TEST(Moves, AnotherMatchThatASwapFindsKeepsItsPowerupToItself) {
  TestBoard board(Weightless({"B B B B",
                              "R G R Y",
                              "Y R P G"}));
  board.game().TrySwitchSlots({1, 0}, {1, 1}, true);
  board.Settle();
  // The blue four stood in the top row before the swap. Its rocket appears in its own first cell
  // and not in the swapped one, which belongs to the red match.
  EXPECT_EQ(board.Picture(), (Rows{"| . . .", ". . . Y", "Y G P G"}));
}

TEST(Moves, ACascadeMakesItsPowerupWhereAChipLandedLast) {
  TestBoard board{". . R .",
                  "R R G R"};
  // Removing the green chip lets the red one above fall between the others. It lands last, so the
  // rocket appears in its cell.
  board.Hit({2, 0});
  EXPECT_EQ(board.Picture().back(), ". . | .");
  EXPECT_EQ(board.board().gameStats.powerupsCreatedFromInertion, 1);
}

TEST(Moves, ACascadeWaitsForAChipThatIsArrivingBesideIt) {
  TestBoard board{". . . R",
                  "R R R ."};
  board.Settle();
  // Three reds already match while the fourth is falling towards them. Clearing them at once would
  // leave no rocket and a single red chip.
  EXPECT_EQ(board.Count('|'), 1);
  EXPECT_EQ(board.Count('R'), 0);
}

TEST(Moves, AMatchHitsANeighbourOnceHoweverOftenItTouchesIt) {
  TestBoard board(Weightless({"R #3 .",
                              "R #3 .",
                              "R R  R"}));
  board.Settle();
  // The box at {1, 1} touches the match on its left and from below, yet it drops from 3 to 2 only.
  EXPECT_EQ(board.BoxLevel({1, 1}), 2);
}

TEST(Moves, BannersCountDownFromThreeOnlyWhereMovesCanBeCollected) {
  const auto bannersOf = [](const char* row) {
    TestBoard board(WithMoves(7, Weightless({row})));
    // Six moves take the count from 7 down to 1, past each number that could have a banner.
    for (int move = 0; move < 6; ++move) board.game().OnUserMadeMove();
    return board.screen.banners;
  };
  EXPECT_THAT(bannersOf("R"), ElementsAre("5 Moves"));
  EXPECT_THAT(bannersOf("moves"), ElementsAre("5 Moves", "3 Moves", "2 Moves", "Last Move"));
}

TEST(Moves, HammersArePointedOutWhenTheLastMovesWillNotDo) {
  for (const int needed : {3, 4}) {
    TestBoard board(TwoMatches(4), {.goals = {Collect(ItemColor::Blue, needed)}});
    // The red match collects no blue and leaves three moves. Three blue chips still to collect
    // bring no arrows, four do.
    board.Swap({1, 0}, {1, 1});
    EXPECT_EQ(board.screen.areArrowsShown, needed == 4);
  }
}

TEST(Ending, AWinOnTheLastMoveIsReportedOnceTheBoardIsAtRest) {
  TestBoard board(TwoMatches(1), {.goals = {Collect(ItemColor::Red, 3)}});
  board.game().TrySwitchSlots({1, 0}, {1, 1}, true);
  board.Step();
  // The goal's chips are matched, but the win is held back while the board moves. Further swaps
  // are already refused.
  EXPECT_EQ(board.screen.outcome, Outcome::Playing);
  EXPECT_FALSE(board.game().TrySwitchSlots({4, 0}, {4, 1}, true));

  board.Settle();
  EXPECT_EQ(board.screen.outcome, Outcome::Won);
  EXPECT_EQ(board.log().Count("MOVES 1"), 1);
}

TEST(Ending, BoughtMovesLetPlayGoOn) {
  TestBoard board(TwoMatches(1));
  board.Swap({1, 0}, {1, 1});
  ASSERT_EQ(board.screen.outcome, Outcome::OutOfMoves);

  board.game().ContinueGameAfterOffer(
      {.movesCount = 5, .price = {900, CurrencyType::coins}, .powerups = {{ChipType::Bomb, 2}}});
  board.Settle();
  EXPECT_EQ(board.Count('*'), 2);
  // The last move was spent, so the five bought ones are all there is. The two bombs of the offer
  // are on the board by now.
  EXPECT_EQ(board.game().MovesRemaining(), 5);
  EXPECT_EQ(board.game().totalCoinsSpent(), 900);
  EXPECT_FALSE(board.game().isUserInteractionSuspended());
}

TEST(Ending, TheBoardsOfAStageShareTheirMoves) {
  LevelDefinition level = TwoMatches(3);
  level.goals.goals = {Collect(ItemColor::Red, 3)};
  TestBoard board(level, {.params = {.levelsList = {level, level}}});
  board.Swap({1, 0}, {1, 1});
  EXPECT_EQ(board.screen.stageState()->currentGameProgressIndex, 1);
  // Two boards of 3 moves make 6, and one was used on the first board. The helper now works on the
  // second one.
  EXPECT_EQ(board.game().MovesRemaining(), 5);
  board.Swap({1, 0}, {1, 1});
  EXPECT_TRUE(board.isWon());
}

TEST(Step, RunsAtLeastOnceAFrameAndNotAtAllWhileSuspended) {
  TestBoard board(TwoMatches(5), {.params = {.iterations = 0}});
  board.Step(3);
  board.game().SuspendGame();
  board.Step(3);
  // Zero iterations still give one step a frame, so three frames count 3. The three frames after
  // the suspension add nothing.
  EXPECT_EQ(board.board().currentFrameIndex, 3);
}

TEST(Refill, AvoidsMatchesByTheLevelsChanceAndAlwaysAfterTheEnd) {
  LevelDefinition level = TwoMatches(5);
  level.isPreventingGeneratorChipMatching = level.useChanceToNotPreventChipMatching = true;
  level.chanceToNotPreventChipMatching = 19;
  TestBoard board(level);
  const auto timesPrevented = [&] {
    int count = 0;
    for (int draw = 0; draw < 1000; ++draw) count += board.game().IsPreventAutomatedMachesIfPossible();
    return count;
  };
  // With a chance of one in five the standard deviation over 1000 draws is about 13, so a
  // tolerance of 40 is roughly three of them and chance failures are rare.
  EXPECT_NEAR(timesPrevented(), 200, 40);
  board.game().QuitGame();
  // Once the game has been quit the chance no longer matters, and every draw prevents matches.
  EXPECT_EQ(timesPrevented(), 1000);
}

}  // namespace
}  // namespace rivetta::NXMatch3
