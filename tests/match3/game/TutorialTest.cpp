/*
 * Checks how scripted tutorial steps limit the player's moves and when they count as over.
 * Scripted() lays out two rows with a match of three reds on the left and one of three blues on
 * the right, each a single upward swipe away; MatchAt(0) and MatchAt(3) describe them as steps.
 * Input goes in through Swipe() or straight to the game, and the tests read the moves made, the
 * picture or the booster's bombs.
 */
#include <gmock/gmock.h>

#include "support/TestBoard.h"
#include "support/Weightless.h"

namespace rivetta::NXMatch3 {
namespace {

// The top row's match of three that begins at x, made by swiping up into its middle.
TutorialMatch MatchAt(int x, bool isEnabled = true) {
  // The last two pairs are the cell to swipe and the cell it is exchanged with. MatchAt(3) swipes
  // (4, 0) up to (4, 1); y counts from the bottom row.
  return {isEnabled, {{x, 1}, {x + 1, 1}, {x + 2, 1}}, {x + 1, 0}, {x + 1, 1}};
}

LevelDefinition Scripted(std::vector<TutorialMatch> matches) {
  LevelDefinition level = Weightless({"R G R B Y B",
                                      "P R O O B P"});
  level.tutorialMatches = std::move(matches);
  return level;
}

void Swipe(TestBoard& board, Vec2 from, Vec2 to) {
  board.Press(from);
  board.DragTo(to);
  board.Release();
  board.Wait(3);
}

TEST(Tutorial, AllowsOnlyTheScriptedMoveOfEachStep) {
  TestBoard board(Scripted({MatchAt(0), MatchAt(3)}));
  EXPECT_TRUE(board.screen.isTutorialMaskActive);
  // This is the second step's own move, refused because the first step is still up. Further down,
  // the same swipe counts.
  Swipe(board, {4, 0}, {4, 1});
  Swipe(board, {0, 1}, {1, 1});
  EXPECT_EQ(board.Picture(), (Rows{"R G R B Y B", "P R O O B P"}));

  Swipe(board, {1, 0}, {1, 1});
  EXPECT_EQ(board.movesMade(), 1);
  EXPECT_TRUE(board.screen.isTutorialMaskActive);
  Swipe(board, {4, 0}, {4, 1});
  EXPECT_EQ(board.movesMade(), 2);
  EXPECT_FALSE(board.screen.isTutorialMaskActive);
  EXPECT_FALSE(board.game().isTutorialActive());
  EXPECT_TRUE(board.board().isBoardSettled);
}

TEST(Tutorial, PlacesTheStartBoostersOnceAfterTheLastEnabledStep) {
  struct Case {
    bool isFirstEnabled, isSecondEnabled;
    std::vector<int> bombsAfterEachMove;
  };
  for (const auto& [first, second, expected] : {Case{true, true, {0, 0, 1}}, Case{false, true, {0, 0, 1}},
                                                Case{true, false, {0, 1}}, Case{false, false, {1}}}) {
    TestBoard board(Scripted({MatchAt(0, first), MatchAt(3, second)}),
                    {.params = {.activeBoosters = {{BoosterType::BombBooster}}}});
    std::vector<int> bombs;
    for (int x = 1; bombs.size() < expected.size(); x += 3) {
      board.Wait(5);
      // Counted before each move, so the entries stand for 0, 1 and 2 moves made. With both steps
      // enabled the bomb shows up in the third entry; with both disabled, in the first.
      bombs.push_back(board.Count('*'));
      board.game().TrySwitchSlots({x, 0}, {x, 1}, true);
    }
    EXPECT_EQ(bombs, expected) << first << second;
  }
}

TEST(Tutorial, AStepThatThePlayerHurriesPastDoesNotCostTheBoosters) {
  TestBoard board(Scripted({MatchAt(0, false), MatchAt(3)}),
                  {.params = {.activeBoosters = {{BoosterType::BombBooster}}}});
  board.game().TrySwitchSlots({1, 0}, {1, 1}, true);
  board.Swap({4, 0}, {4, 1});
  board.Wait(2);
  EXPECT_EQ(board.Count('*'), 1);
  // The disabled step came up and was passed by; the second never came up.
  const auto& progress = board.game().tutorialMatchProgressList();
  ASSERT_EQ(progress.size(), 1u);
  // The progress entry points into the game's own level, so the list of tutorial matches must not
  // be reallocated while the entry is in use.
  EXPECT_EQ(progress[0].tutorialMatch, &board.game().level.tutorialMatches[0]);
  EXPECT_TRUE(progress[0].isStarted);
}

TEST(Tutorial, LetsBeltsAndBubblesActBetweenItsSteps) {
  LevelDefinition level = Weightless({"Y+bubble G P O+belt> Y+belt> G+belt>",
                                      "_ _ _ _ _ _",
                                      "R G R B Y B",
                                      "P R O O B P"});
  level.tutorialMatches = {MatchAt(0), MatchAt(3)};
  TestBoard board(level);
  Swipe(board, {1, 0}, {1, 1});
  board.Wait(3);
  // The three belt cells held O Y G and have turned once: G left by the right end and came in at
  // the left.
  EXPECT_EQ(board.Picture().front(), "Y G P G O Y");
  Swipe(board, {4, 0}, {4, 1});
  EXPECT_EQ(board.movesMade(), 2);
}

TEST(Tutorial, APairOfPowerupsIsSetOffOnlyBySwipingTheFirstIntoTheSecond) {
  LevelDefinition level = Weightless({"R G - * Y B",
                                      "P R O O B P"});
  level.tutorialMatches = {{.isEnabled = true, .slotToSwipe = {2, 1}, .exchangeSlot = {3, 1}}};
  TestBoard board(level);
  for (const Vec2 cell : {Vec2{2, 1}, Vec2{3, 1}}) {
    board.Press(cell);
    board.Release();
    board.Wait(3);
  }
  Swipe(board, {3, 1}, {2, 1});
  Swipe(board, {2, 1}, {1, 1});
  EXPECT_EQ(board.movesMade(), 0);

  Swipe(board, {2, 1}, {3, 1});
  EXPECT_EQ(board.movesMade(), 1);
  board.Wait(5);
  EXPECT_FALSE(board.game().isTutorialActive());
}

TEST(Tutorial, ATapStepEndsEvenWithoutAnExchangeCell) {
  LevelDefinition level = Weightless({"^ G R B"});
  level.tutorialMatches = {{.isEnabled = true, .slotToSwipe = {0, 0}, .exchangeSlot = {-1, -1}}};
  TestBoard board(level);
  board.Press({0, 0});
  board.Release();
  board.Wait(5);
  EXPECT_EQ(board.movesMade(), 1);
  EXPECT_FALSE(board.game().isTutorialActive());
}

TEST(Tutorial, IsSkippedByTheAutomaticPlayer) {
  TestBoard board(Scripted({MatchAt(0)}),
                  {.goals = {Collect(ItemColor::Blue, 3)}, .params = {.isAIPlayer = true}});
  // One move is enough for three blues, while the scripted step asks for reds, so the script did
  // not bind this player.
  board.StepUntil([&] { return board.isWon(); });
  EXPECT_EQ(board.movesMade(), 1);
}

}  // namespace
}  // namespace rivetta::NXMatch3
