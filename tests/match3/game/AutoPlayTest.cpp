/*
 * Lets the automatic player choose moves, first on small boards where the better choice is known
 * and then on the levels in LevelDB. The small boards are stepped once and judged by which chips
 * are gone. The full runs compare outcome and statistics, which must depend on the level and the
 * seed alone.
 */
#include <gmock/gmock.h>

#include "match3/game/autoplay/AutoPlay.h"
#include "match3/model/level/LevelDB.h"
#include "support/HeadlessGame.h"
#include "support/TestBoard.h"
#include "support/Weightless.h"

namespace rivetta::NXMatch3 {
namespace {

// Three matches are on offer, each by moving a chip up at x = 1, 5 or 9. Only the green one ends
// beside the box at x = 11.
const Rows redOrBlueOrGreen{"R . R _ B . B _ G . G #",
                            "_ R _ _ _ B _ _ _ G _ _"};

TEST(AutomaticPlayer, PutsGoalsBeforeObstacles) {
  const auto colourTaken = [](ItemColor wanted) {
    TestBoard board(Weightless(redOrBlueOrGreen),
                    {.goals = {Collect(wanted, 9)}, .params = {.isAIPlayer = true}});
    board.Step();
    return *std::ranges::find_if("RBG", [&](char colour) { return board.Count(colour) == 0; });
  };
  EXPECT_EQ(colourTaken(ItemColor::Blue), 'B');
  // No yellow chip exists, so no move serves the goal and the match beside the box wins.
  EXPECT_EQ(colourTaken(ItemColor::Yellow), 'G');
}

TEST(AutomaticPlayer, ExpectsMostOfADiscoBall) {
  // The rocket's swap comes first in the list, and both make one powerup.
  TestBoard board(Weightless({"R R Y R R",
                              "P O R O P",
                              "G G Y G P",
                              "O P G P O"}),
                  {.params = {.isAIPlayer = true}});
  board.Step();
  // Five reds were taken instead of the four greens in the third row. After a single step the
  // disco ball is not in the picture yet.
  EXPECT_EQ(board.Picture(), (Rows{". . . . .", "P O Y O P", "G G Y G P", "O P G P O"}));
}

TEST(AutomaticPlayer, DrawsAMoveWhenNoneIsUsefulAndSaysWhenThereIsNone) {
  TestBoard board(Weightless({"R . R", "_ R _"}), {.params = {.isAIPlayer = true, .isAIDebug = true}});
  board.log().ExpectError("DEBUG END 1");
  board.Wait(2);
  // The only move scores 0 and is still played. Nothing is left after it, which brings the second
  // message.
  EXPECT_EQ(board.log().Count("0 Score: (goals: 0, powerups: 0, obstacles: 0) (1,0) -> (1,1)"), 1);
  EXPECT_GT(board.log().Count("NO MOVES"), 0);
  EXPECT_EQ(board.board().gameStats.noUsefulMovesTurns, 1);
}

TEST(AutomaticPlayer, IsGrantedMovesInsteadOfLosing) {
  HeadlessGame game;
  LevelDefinition level = Weightless(redOrBlueOrGreen);
  level.goals = {.movesCount = 1, .goals = {Collect(ItemColor::Red, 3), Collect(ItemColor::Blue, 3)}};
  // Two goals of three chips need two matches, so the run finishes with one move more than the
  // level allows.
  EXPECT_EQ(AutoPlay({level}, 1), (AutoPlayResult{.isFinished = true, .moves = 2, .movesAllowed = 1}));

  level.goals.goals = {Collect(ChipType::BunnyChip, 1)};
  // The object needs a name: a temporary would be destroyed at the end of this statement, before
  // the run below.
  const log::Redirection silence([](log::Level, std::string_view) {});
  EXPECT_FALSE(AutoPlay({level}, 1, 2000).isFinished);
}

TEST(AutomaticPlayer, FinishesEveryShippedLevelTheSameWayEachTime) {
  HeadlessGame game;
  // An empty list would let the loop below pass without testing anything.
  ASSERT_FALSE(LevelDB::instance()->levels.empty());
  for (const LevelDefinition& level : LevelDB::instance()->levels) {
    const auto play = [&](int seed) {
      HeadlessLevelScreen screen;
      screen.Play(AutoPlayParams({level}, seed));
      // The frame limit turns a level that never ends into a failed check instead of a hang.
      for (int frame = 0; frame < 100 && screen.outcome == TestScreen::Outcome::Playing; ++frame) game.Step();
      EXPECT_EQ(screen.outcome, TestScreen::Outcome::Won) << level.name << " with seed " << seed;
      // The lambda returns by value, so the statistics are copied before the screen is destroyed.
      return screen.game().board->gameStats;
    };
    const GameStats first = play(1);
    EXPECT_NE(play(2), first) << level.name;
    // Seed 1 is played again after seed 2, so anything left over from an earlier run would show up
    // here.
    EXPECT_EQ(play(1), first) << level.name;
  }
}

}  // namespace
}  // namespace rivetta::NXMatch3
