/*
 * Pins down how single chips react on small drawn boards: pickups, extra moves, rockets, a cookie,
 * a monster, flowers and the idle jump. A test draws its board, sends a hit, tap or swap, and
 * compares the picture left behind or what the goals still want. The jump is measured by the
 * board's clock instead. In a drawing the last row is y = 0.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "match3/model/chips/Chip.h"
#include "match3/model/settings/Match3Settings.h"
#include "match3/view/TransformBehaviour.h"
#include "support/TestBoard.h"

namespace rivetta::NXMatch3 {
namespace {

TEST(Chip, LosesALayerToEachMatchBesideItWhenItIsAPickup) {
  TestBoard board{{"R G R R bunny1 B B Y B"}, {.goals = {Collect(ChipType::BunnyChip, 2)}}};
  // The swap lines up three reds in cells 1 to 3, next to the bunny in cell 4. bunny1 takes two
  // such matches: the first leaves it on the board, the second collects it.
  board.Swap({0, 0}, {1, 0});
  EXPECT_EQ(board.Picture(), Rows{"G . . . b B B Y B"});
  EXPECT_EQ(board.Remaining(), 2);

  board.Swap({8, 0}, {7, 0});
  EXPECT_EQ(board.Picture(), Rows{"G . . . . . . . Y"});
  EXPECT_EQ(board.Remaining(), 1);
}

TEST(Chip, GivesAllItsMovesAtTheFirstHit) {
  TestBoard board{"R G R R moves2"};
  board.Swap({0, 0}, {1, 0});
  EXPECT_EQ(board.board().collectedAdditionalMoves, 3);
}

TEST(Chip, LeavesOnlyByAnExitWhenItIsAFallingPickup) {
  TestBoard board{{"ginger", "|", "R+exit"}, {.goals = {Collect(ChipType::FallingGingerbreadMan, 2)}}};
  board.Hit({0, 2});
  EXPECT_EQ(board.PieceAt({0, 2}), 'g');

  board.Tap({0, 1});
  EXPECT_EQ(board.Count('g'), 0);
  EXPECT_EQ(board.Remaining(), 1);
}

TEST(Chip, TurnsWhenARocketOfItsOwnKindHitsIt) {
  TestBoard board{"R+fall G+fall B+fall", "-+fall Y+fall -+fall", "G B R"};
  board.Tap({0, 1});
  // The left rocket clears the middle row. The right one, also drawn as horizontal, turns upright
  // and clears column 2; without the turn, B and R would still stand there.
  EXPECT_EQ(board.Picture(), (Rows{"R G .", ". . .", "G B ."}));
  EXPECT_EQ(board.movesMade(), 1);
}

TEST(Chip, StopsARocketWhenItIsACookie) {
  TestBoard board{"- R cookie1 G"};
  board.Tap({0, 0});
  EXPECT_EQ(board.Picture(), Rows{". . c G"});
  EXPECT_EQ(board.ChipAt({2, 0})->itemLevel, 0);
}

TEST(Chip, FeedsAMonsterBeforeItsColoursGoal) {
  TestBoard board{{"R R R+monster1 _ R"}, {.goals = {Collect(ItemColor::Red, 5)}}};
  board.Hit({4, 0});
  // The red beyond the gap went to the monster, so the goal still wants 5. monster1 needs no more
  // than that, and the next red counts.
  EXPECT_EQ(board.Remaining(), 5);
  board.Hit({0, 0});
  EXPECT_EQ(board.Remaining(), 4);
}

TEST(Chip, BooksItsColourWhenHitButItsFlowerWhenTakenAway) {
  TestBoard board{{"R R"},
                  {.goals = {Collect(ItemColor::Red, 5), Collect(ChipType::GrowingElementPiece, 5)}}};
  for (int x : {0, 1}) board.ChipAt({x, 0})->AttachGrowingElement(nullptr);

  board.Hit({0, 0});
  EXPECT_EQ(std::pair(board.Remaining(0), board.Remaining(1)), std::pair(4, 5));
  board.ChipAt({1, 0})->RemoveFromGameWithPickupGoal(nullptr);
  board.Settle();
  EXPECT_EQ(std::pair(board.Remaining(0), board.Remaining(1)), std::pair(4, 4));
}

TEST(Chip, JumpsInAWaveAcrossTheBoardWhenIdle) {
  TestBoard board{"bunny . . . bunny"};
  Match3Settings::instance().chipJumpSettings = {
      .offset = {0, 1, 0}, .scale = Vec3{1}, .duration = 0.5f, .delay = 1, .delayPerX = 0.1f};
  const auto addView = [&](IntVector2 cell) {
    auto& view = board.game().boardContainer->AddChild("bunny").AddComponent<TransformBehaviour>();
    view.SetLocalPosition(cell.ToVector3());
    board.ChipAt(cell)->Add(&view);
    return &view;
  };
  const TransformBehaviour *near = addView({0, 0}), *far = addView({4, 0});
  const auto startOfJump = [&](const TransformBehaviour* view) {
    // Time runs forward only, so the jumps must be awaited in the order they happen. The far
    // bunny's is due at delay + 4 * delayPerX = 1.4.
    board.StepUntil([view] { return view->localOffsetPosition().y > 0; });
    return board.board().currentTime;
  };

  // The far one is first: the wave had passed the near one's column before the board's first step.
  EXPECT_NEAR(startOfJump(far), 1.4f, 0.04f);
  EXPECT_NEAR(startOfJump(near), 2 + 1, 0.04f);
}

}  // namespace
}  // namespace rivetta::NXMatch3
