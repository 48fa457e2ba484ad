/*
 * Plays levels through the level screen with swipes and taps and checks what the player sees: the
 * tutorial, goals and score, hints, shuffles, previews, stages of several boards, boosters, the
 * win and how boards fit the window. Play starts a level, and waits and steps then advance its
 * frames, so where a check stands among them matters as much as its value. Boards are drawn as
 * text with the top row first, while cells count y from the bottom, or they are taken from the
 * shipped levels. Some checks compare the brightness of two screenshots or read positions from the
 * live scene.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/text/TextRenderer.h"
#include "journeys/level/Levels.h"
#include "match3/game/sequences/Sequences.h"
#include "match3/model/level/LevelDB.h"
#include "match3/view/effects/LightingBolt.h"
#include "match3/view/pieces/ChipBehaviour.h"

namespace rivetta::NXMatch3 {
namespace {

using testing::ElementsAre;

// Scripts one swap on a shipped level: the chip at {3, 3} goes down to {3, 2} and completes the
// row from {2, 2} to {4, 2}. While the script is pending no other swipe is taken, so tests that
// use this level have to begin with that one.
LevelDefinition FirstLevelWithATutorial() {
  LevelDefinition level = LevelJourney::Shipped("001-first-match");
  level.tutorialMatches = {{true, {{2, 2}, {3, 2}, {4, 2}}, {3, 3}, {3, 2}}};
  return level;
}

TEST(Playing, TheTutorialDimsAllButItsCellsAndAllowsOnlyItsSwap) {
  LevelJourney game;
  game.Play(FirstLevelWithATutorial());
  EXPECT_EQ(game.TextOf("Level/Number"), "1");
  EXPECT_EQ(game.TextOf("Moves/Count"), "15");
  EXPECT_EQ(game.Cell({3, 3}), Vec2(640, 360));

  const GameObject& hand = game.WaitFor("TutorialHand/Hand");
  // Compares on screen, with half a unit of slack, because the hand is animated and need not land
  // on a cell exactly. The two waits below run in order, so they also prove the direction it moves
  // in.
  const auto handIsAt = [&](IntVector2 cell) {
    return glm::distance(game.ScreenPointOf(hand.position()), game.Cell(cell)) < 0.5f;
  };
  game.WaitUntil("the hand on the chip to swipe", [&] { return handIsAt({3, 3}); });
  game.WaitUntil("the hand on its target", [&] { return handIsAt({3, 2}); });
  const Bitmap dimmed = game.Screenshot("level_tutorial");

  // The first swipe takes the scripted chip the wrong way, the second is elsewhere on the board.
  // Neither may cost a move.
  game.Swipe({3, 3}, {3, 4});
  game.Swipe({1, 2}, {1, 3});
  game.StepSeconds(1);
  EXPECT_EQ(game.TextOf("Moves/Count"), "15");

  game.Swap({3, 3}, {3, 2});
  EXPECT_EQ(game.TextOf("Moves/Count"), "14");
  EXPECT_FALSE(game.IsShown("TutorialMask/Dimmer"));
  EXPECT_FALSE(game.IsShown("TutorialHand"));
  const Bitmap clear = game.Screenshot("level_first");
  const Vec2 sky{1200, 680};
  // A point between two scripted cells lies in the mask's opening but off the middle of either
  // chip, as the match changes the chips there and would make the two pictures differ.
  const Vec2 betweenScriptedCells = (game.Cell({2, 2}) + game.Cell({3, 2})) / 2.0f + Vec2(0, 25);
  EXPECT_LT(BrightnessAt(dimmed, sky), BrightnessAt(clear, sky) * 0.6);
  EXPECT_GE(BrightnessAt(dimmed, betweenScriptedCells), BrightnessAt(clear, betweenScriptedCells) - 10);
}

TEST(Playing, GoalsCountDownAsTheirChipsArriveAndTheScoreCountsUp) {
  LevelJourney game;
  // A match brings three chips, so the red goal is only begun, 20 to 17, while the blue goal of 2
  // is met and ticked.
  game.Play(RedsAndBlues(20, {Collect(ItemColor::Red, 20), Collect(ItemColor::Blue, 2)}));
  MatchReds(game);
  game.StepSeconds(0.35f);
  game.Screenshot("level_collecting");
  // The chips are still on their way, so the goal has not moved yet, though the match's 60 points
  // are already shown over the board.
  EXPECT_EQ(game.TextOf("Goals/Count"), "20");
  EXPECT_THAT(game.board().gameObject().GetComponentsInChildren<TextRenderer>(Search::ActiveOnly),
              testing::Contains(testing::Field(&TextRenderer::text, "60")));

  game.WaitForRest();
  EXPECT_EQ(game.TextOf("Goals/Count"), "17");
  EXPECT_FALSE(game.IsShown("Goals/Tick"));

  MatchBlues(game);
  game.WaitFor("Goals/Tick");
  game.StepSeconds(0.2f);
  game.Screenshot("level_goal_met");
  // At this rate a frame's share of a small gap is less than half a point.
  game.Step(1500, 1.0f / 240);
  // Two matches of 60 points each give at least 120. The shown score must end on the exact total,
  // not merely near it.
  EXPECT_GE(game.screen().stageState()->userScore(), 120);
  EXPECT_EQ(game.TextOf("Score/Points"), std::to_string(game.screen().stageState()->userScore()));

  // The next level must start without the score and tick left from the one before.
  game.Play(RedsAndBlues(20, {Collect(ItemColor::Red, 20)}));
  EXPECT_EQ(game.TextOf("Score/Points"), "0");
  EXPECT_FALSE(game.IsShown("Goals/Tick"));
}

TEST(Playing, NewChipsFadeInAboveTheBoardAndAreSolidOnIt) {
  LevelJourney game;
  game.Play(FirstLevelWithATutorial());
  // Gives the lowest alpha among the chips on the board. Slots without a chip or a view are
  // skipped, so a board with none counts as solid.
  const auto faintestChip = [&] {
    float alpha = 1;
    for (const Slot* slot : game.board().board->sortedSlotsUpdateList) {
      if (const auto* view = slot->chip() ? slot->chip()->GetComponentBehaviour<ChipBehaviour>() : nullptr) {
        alpha = std::min(alpha, GroupState::Of(view->gameObject()).alpha);
      }
    }
    return alpha;
  };
  EXPECT_EQ(faintestChip(), 1);
  game.Swipe({3, 3}, {3, 2});
  game.WaitUntil("a new chip", [&] { return faintestChip() < 1; });
  game.WaitForRest();
  EXPECT_EQ(faintestChip(), 1);
}

TEST(Playing, AnIdlePlayerGetsAHintAndASwipeIntoABoxCostsNothing) {
  LevelJourney game;
  game.Play(RedsAndBlues(20, {Collect(ItemColor::Red, 20)}));
  EXPECT_FALSE(game.IsShown("hint border"));
  game.WaitFor("hint border");
  game.StepSeconds(0.3f);
  game.Screenshot("level_hint");

  // The # in the bottom row of RedsAndBlues is at {2, 0}, so this swap runs into it and is
  // refused.
  game.Swap({1, 0}, {2, 0});
  EXPECT_EQ(game.TextOf("Moves/Count"), "20");
  MatchReds(game);
  game.WaitUntilGone("hint border", 30);
}

TEST(Playing, ABoardWithoutAMoveIsShuffledUnderABanner) {
  LevelJourney game;
  // No row repeats a colour within three cells. Columns do repeat one across a single chip, but
  // that chip's neighbours to the side have other colours, so no swap makes three.
  game.Play(DrawLevel({"R G B Y R",
                       "B Y R G B",
                       "R G B Y R",
                       "B Y R G B"}));
  game.WaitFor("ShuffleBanner");
  game.StepSeconds(0.4f);
  game.Screenshot("level_shuffle");
  game.WaitUntilGone("ShuffleBanner");
  game.WaitForRest();
  // The shuffle must leave a move to make and cost nothing itself: a drawn level starts with 50,
  // and only this move is taken off.
  game.MakeAnyMove();
  game.WaitForRest();
  EXPECT_EQ(game.TextOf("Moves/Count"), "49");
}

TEST(Playing, AHeldSwipeIsPreviewedAndOnlyMadeOnRelease) {
  LevelDefinition level = DrawLevel(Rows(9, "? ? ? ? ? ? ? ? ?"));
  level.GetSlot({4, 4})->chipType = ChipType::Bomb;
  LevelJourney game;
  game.Play(level);
  // The pointer stays down after the move onto the bomb, so the bolts seen below belong to the
  // preview and the count is still 50.
  game.Press(game.Cell({3, 4}));
  game.MoveTo(game.Cell({4, 4}), 0.1f);
  game.StepSeconds(0.6f);
  game.Screenshot("level_preview");
  EXPECT_FALSE(game.board().gameObject().GetComponentsInChildren<LightingBolt>(Search::ActiveOnly).empty());
  EXPECT_EQ(game.TextOf("Moves/Count"), "50");

  game.Release();
  game.StepSeconds(0.3f);
  game.Screenshot("level_bomb");
  EXPECT_EQ(game.TextOf("Moves/Count"), "49");
}

TEST(Playing, AStageOfTwoBoardsSharesItsMovesAndGoals) {
  const LevelDefinition first = RedsAndBlues(6, {Collect(ItemColor::Red, 3)});
  const LevelDefinition second = RedsAndBlues(4, {Collect(ItemColor::Red, 3)});
  LevelJourney game;
  game.Play({.level = first, .levelsList = {first, second}});
  const auto& boards = game.screen().stageState()->gameProgressList;
  const auto xOf = [&](int index) { return boards[index].game->boardContainer->position().x; };
  // The stage opens with its second board in view and the first one a screen's width, 1280, to the
  // left. It then slides to the first board, which starts only once it is at 0.
  EXPECT_THAT((std::array{xOf(0), xOf(1)}), ElementsAre(-1280, 0));
  EXPECT_EQ(game.TextOf("Moves/Count"), "10");
  EXPECT_EQ(game.TextOf("Goals/Count"), "6");

  game.WaitUntil("the first board", [&] { return boards[0].game->gameStarted; });
  EXPECT_EQ(xOf(0), 0);
  MatchReds(game);
  game.WaitUntil("the slide", [&] { return xOf(0) < 0; });
  // The wait ended on a frame in which the slide had begun, so 29 more bring it to its middle,
  // with the second board at 640, half of 1280.
  game.Step(29);
  EXPECT_NEAR(xOf(1), 640, 0.1);
  // The shadow is a separate object from the board, so it has to keep pace with it.
  EXPECT_NEAR(game.WaitFor("Shadows").Child(2).position().x, 640, 0.1);
  game.Screenshot("level_slide");

  game.WaitUntil(
      "the second board", [&] { return boards[1].game->gameStarted; }, 33);
  // The counters go on from the first board: 6 + 4 moves less one, and 3 + 3 reds less three.
  EXPECT_EQ(game.TextOf("Moves/Count"), "9");
  EXPECT_EQ(game.TextOf("Goals/Count"), "3");
  EXPECT_FALSE(game.result);
  MatchReds(game);
  game.WaitUntil("the end", [&] { return game.result.has_value(); });
  EXPECT_TRUE(game.result->isWin);
  // The result names the board that ended the stage, and the start was reported once, not once for
  // each board.
  EXPECT_EQ(game.result->game, boards[1].game);
  EXPECT_EQ(game.timesStarted, 1);
}

TEST(Playing, BoostersAreAnnouncedOnceOnTheFirstBoardThatTakesThem) {
  const LevelDefinition open = RedsAndBlues(9, {Collect(ItemColor::Red, 3)});
  LevelDefinition closed = open;
  closed.isPowerupPlacementSuspended = true;
  LevelJourney game;
  game.Play({.levelsList = {closed, open, open}, .activeBoosters = {{}}, .giftBoosterLevel = 1});
  for (const auto& board : game.screen().stageState()->gameProgressList) {
    game.WaitUntil("the next board", [&] { return board.game->gameStarted; });
    // The first board suspends powerup placement, so the announcement waits for the second. The
    // third would take boosters too, but must not announce them again.
    const bool isSecond = game.screen().stageState()->currentGameProgressIndex == 1;
    EXPECT_EQ(game.IsShown("RankedBoosters"), isSecond);
    game.Settle();
    if (isSecond) game.Screenshot("level_streak");
    // No move is made here, so each board is ended by hand to bring on the next.
    board.game->EndGame(true);
  }
}

TEST(Playing, AWinIsCelebratedAndItsCoinsCountedUntilATapSkipsTheRest) {
  LevelJourney game;
  LevelDefinition level = FirstLevelWithATutorial();
  // Three reds are what the scripted swap collects, so the only move the tutorial allows also wins
  // the level.
  level.goals.goals = {Collect(ItemColor::Red, 3)};
  game.Play(level);
  game.Swipe({3, 3}, {3, 2});
  game.WaitUntil("the win", [&] { return game.result.has_value(); });
  EXPECT_FALSE(game.IsShown("Menu"));

  int timesCompleted = 0;
  // The test starts the celebration itself from the game in the result, and counts the calls of
  // the completion callback, which must come to exactly one.
  game.result->game->StartWinAnimation(std::make_shared<WinCoins>(WinCoins{.baseStageWonCoins = 50}),
                                       [&] { ++timesCompleted; });
  game.StepSeconds(1.2f);
  game.Screenshot("level_well_done");
  EXPECT_TRUE(game.Reads("Well done!"));
  EXPECT_TRUE(game.IsShown("Confetti"));
  EXPECT_FALSE(game.IsShown("Goals"));
  EXPECT_EQ(game.TextOf("Coins/Count"), "50");

  game.WaitUntil("the first coin", [&] { return game.TextOf("Coins/Count") != "50"; });
  game.Screenshot("level_coins");
  EXPECT_FALSE(game.IsShown("WellDone"));
  // The tap completes the celebration at once. The 10 seconds that follow would bring a second
  // call if the skipped part still ran to its own end.
  game.Tap("TapToContinue");
  EXPECT_EQ(timesCompleted, 1);
  game.StepSeconds(10);
  EXPECT_EQ(timesCompleted, 1);
}

TEST(Playing, TheMechanicHasHerSayBeforeTheBoardStarts) {
  LevelJourney game;
  game.Play({.level = LevelJourney::Shipped("003-crates"),
             .toSay = {{"The spare parts are in those crates. Match next to them to break them open!",
                        TalkCharacter::M_ToolInHand},
                       {"You can do it!", TalkCharacter::M_GoodJob}},
             .levelIndex = 2});
  game.StepSeconds(1);
  const Bitmap talking = game.Screenshot("talking_dialog");
  // The prompt lies on the bubble, not on the board's frame.
  const auto corners = [&](std::string_view path) { return game.Find(path)->rect().worldCorners(); };
  // Corners 0 and 2 are opposite each other, so with both inside the bubble the whole prompt is.
  const auto bubble = corners("TalkingDialog/Bubble"), prompt = corners("TalkingDialog/Next/Prompt");
  const Rect onBubble = Rect::Between(Vec2(bubble[0]), Vec2(bubble[2]));
  EXPECT_TRUE(onBubble.Contains(Vec2(prompt[0])) && onBubble.Contains(Vec2(prompt[2])));
  game.Tap("TalkingDialog/Next");
  EXPECT_EQ(game.TextOf("TalkingDialog/Line"), "You can do it!");
  game.StepSeconds(1);
  EXPECT_TRUE(game.IsShown("Mechanic/forearm_thumb"));
  // The start is held back until the last line is dismissed: two lines take two taps on Next.
  EXPECT_EQ(game.timesStarted, 0);

  game.Tap("TalkingDialog/Next");
  game.Step();
  EXPECT_FALSE(game.IsShown("TalkingDialog"));
  EXPECT_EQ(game.timesStarted, 1);
  // What she talks about is shaded while she talks.
  const Vec2 sky{1200, 680};
  EXPECT_LT(BrightnessAt(talking, sky), BrightnessAt(game.Screenshot("talking_done"), sky) * 0.7);
}

TEST(Playing, BoardsOfAnyShapeFillThePlayAreaAndTakeTouchesInAnyWindow) {
  // Both shapes have R R G R from the left in row 3, counted from the bottom, so the same swap of
  // {3, 3} and {2, 3} makes three reds on either.
  const Rows small{"? ? _ ? ?",
                   "R R G R ?",
                   "_ ? _ ? _",
                   "? ? ? _ ?",
                   "? ? _ ? ?"};
  const Rows large{"_ ? ? ? _ ? ? ? _",
                   "? ? ? ? ? ? ? ? ?",
                   "? ? _ _ ? _ ? ? ?",
                   "? ? _ ? ? ? _ ? ?",
                   "_ ? ? ? _ ? ? ? _",
                   "R R G R ? ? _ ? ?",
                   "? ? _ ? ? _ _ ? ?",
                   "? ? ? ? ? ? ? ? ?",
                   "_ ? ? ? _ ? ? ? _"};
  LevelJourney game{{.window = {.width = 1000, .height = 760}}};
  for (const Rows& rows : {small, large}) {
    game.Play(DrawLevel(rows));
    game.Screenshot(fmt::format("level_{0}x{0}", rows.size()));
    const Match3Game& board = game.board();
    // In this window the height is what limits both boards, so once scaled they must fill the play
    // area from top to bottom.
    EXPECT_NEAR(board.BoardWorldSize().y * board.boardContainerScale(), board.PlayAreaWorldSize().y, 0.01);
    game.Swap({3, 3}, {2, 3});
    EXPECT_EQ(game.TextOf("Moves/Count"), "49");
  }
}

TEST(Playing, ABoardMakesRoomForThePipesOnItsRim) {
  LevelJourney game;
  game.Play(DrawLevel({"R _ G+out0", "B+in0 _ Y"}));
  // Two rows and one cell of room each above and below make 4. The belt below is three columns
  // wide with one cell on either side, which makes 5, and there the width decides.
  EXPECT_NEAR(game.board().boardContainerScale(), game.board().PlayAreaWorldSize().y / 4, 0.01);
  game.Play(DrawLevel({"R+belt> G+belt> B+belt>"}));
  EXPECT_NEAR(game.board().boardContainerScale(), game.board().PlayAreaWorldSize().x / 5, 0.01);
}

// Anything that lacks a picture, an icon or a pool logs an error, and so fails this.
TEST(Playing, EveryShippedLevelShowsItsGoalsAndTakesMoves) {
  LevelJourney game;
  for (int index = 0; LevelDefinition level : LevelDB::instance()->levels) {
    SCOPED_TRACE(level.name);
    // This is a copy, so the shared LevelDB keeps its tutorials. They are cleared because a
    // tutorial allows only its own swap, while MakeAnyMove may choose another.
    level.tutorialMatches.clear();
    game.Play({.level = level, .levelIndex = index++});
    EXPECT_TRUE(game.IsShown("Goals/Icon"));
    game.WaitForRest();
    game.MakeAnyMove();
    game.WaitForRest();
    EXPECT_EQ(game.screen().stageState()->userMovesCount(), 1);
  }
  // Checked after the loop, so it covers the run of every shipped level.
  EXPECT_EQ(game.log.Count("no curve is set"), 0);
}

}  // namespace
}  // namespace rivetta::NXMatch3
