/*
 * Checks how level goals are counted, matched to hits and used to aim seeking missiles, and how
 * the goals of several boards merge into one stage. The missile tests ask the game's goals for the
 * best cells and turn them into positions with PositionsOf(), so nothing is launched. Those lists
 * are compared element by element, so the order of the targets counts too.
 */
#include <gtest/gtest.h>

#include "match3/model/goals/Match3Goals.h"
#include "match3/model/goals/MultiLevelGoals.h"
#include "support/TestBoard.h"

namespace rivetta::NXMatch3 {
namespace {

using enum ItemColor;
using Cells = std::vector<IntVector2>;

Cells PositionsOf(const std::vector<Slot*>& slots) {
  Cells cells;
  for (const Slot* slot : slots) cells.push_back(slot->position);
  return cells;
}

Cells MissileTargets(TestBoard& board, IntVector2 origin = {0, 0}) {
  return PositionsOf(board.game().goals.BestSlotsForSeekingMissle(&board.game(), &board.SlotAt(origin)));
}

TEST(Goals, AskForACountOrForAllThatTheBoardStartsWith) {
  TestBoard board{{"R R G #2 bunny"},
                  {.goals = {Collect(Red, 0), Collect(Green, 7), Collect(ChipType::Box, 0, Blue)}}};
  // A count of 0 stands for all that the board starts with, here two reds. Green keeps its 7
  // though just one green is there.
  EXPECT_EQ((std::array{board.Remaining(0), board.Remaining(1), board.Remaining(2)}), (std::array{2, 7, 2}));

  const Match3Goals& goals = board.game().goals;
  board.Hit({0, 0});
  EXPECT_EQ(goals.GetActiveGoal({ChipType::Chip, Red}), goals.goals[0].get());
  board.Hit({1, 0});
  EXPECT_EQ(goals.GetActiveGoal({ChipType::Chip, Red}), nullptr);
  EXPECT_EQ(goals.GetActiveGoals().size(), 2u);
  EXPECT_FALSE(goals.isAllGoalsComplete());
}

TEST(Goals, OfAnyColourTakeEveryPlainChip) {
  TestBoard board{{"R G B+monsterchip"}, {.goals = {Collect(AnyColor, 5)}}};
  for (int x = 0; x < 3; ++x) board.Hit({x, 0});
  // The monster chip has a colour but is not plain, so its hit leaves the count alone: 5 - 2 = 3.
  EXPECT_EQ(board.Remaining(), 3);
}

TEST(Goals, SendAMissileWhereItHelpsMost) {
  // Targets are x and y, with y from the bottom row. In the last case the pickup is at y = 4 and a
  // bomb at y = 3, so the target is the R at y = 2.
  const struct {
    const char* what;
    Rows rows;
    std::vector<GoalConfig> goals;
    Cells targets;
  } cases[] = {
      {"every wanted chip", {"^ R G R"}, {Collect(Red, 5)}, {{1, 0}, {3, 0}}},
      {"an obstacle before a chip", {"^ R # G"}, {Collect(Red, 5), Collect(ChipType::Box)}, {{2, 0}}},
      {"else the thickest blocker", {"^ # #3 G+ice2"}, {}, {{2, 0}}},
      {"else nothing", {"^ R"}, {}, {}},
      {"bare cells, from a carpet", {"^ R+carpet G"}, {Collect(ChipType::Carpet)}, {{0, 0}, {2, 0}}},
      {"right under a falling pickup",
       {"ginger", "*", "R", "G", "^"},
       {Collect(ChipType::FallingGingerbreadMan)},
       {{0, 2}}},
  };
  for (const auto& [what, rows, goals, targets] : cases) {
    TestBoard board{DrawLevel(rows), {.goals = goals}};
    EXPECT_EQ(MissileTargets(board), targets) << what;
  }
}

TEST(Goals, SendNoMoreMissilesToACellThanItCanTake) {
  TestBoard board{{"^ # R"}, {.goals = {Collect(ChipType::Box), Collect(Red, 1)}}};
  LockContainer missiles;
  const auto aimAtBox = [&] {
    Lock* lock = missiles.NewLock();
    lock->isAboutToBeDestroyed = true;
    lock->LockSlot(&board.SlotAt({1, 0}));
  };
  aimAtBox();
  // One missile on its way still leaves the box a target. With a second one the box has enough,
  // and the next goes to the red chip.
  EXPECT_EQ(MissileTargets(board), (Cells{{1, 0}}));
  aimAtBox();
  EXPECT_EQ(MissileTargets(board), (Cells{{2, 0}}));
}

TEST(Goals, SendAMissileWithARocketToTheBestLine) {
  TestBoard board{{"R G R", "# R #", "^ R B"}, {.goals = {Collect(Red, 9)}}};
  Match3Game& game = board.game();
  const auto targets = [&](ChipType carried) {
    return PositionsOf(game.goals.BestSlotsForSeekingMissleWithChip(&game, &board.SlotAt({0, 0}), carried));
  };
  // Row 1, a red between two boxes, and row 2, with two reds, come before row 0 with its single
  // red. The targets are the red cells of the best lines, not the boxes.
  EXPECT_EQ(targets(ChipType::HorizontalRocket), (Cells{{1, 1}, {0, 2}, {2, 2}}));
  EXPECT_EQ(targets(ChipType::VerticalRocket), (Cells{{1, 0}, {1, 1}}));
}

TEST(Goals, FollowAFallingPickupOnlyOnceRoundALoop) {
  TestBoard board{{"ginger+out1", "R", "G+in1"},
                  {.goals = {Collect(ChipType::FallingGingerbreadMan)}, .expectedErrors = {"LOOP DETECTED"}}};
  EXPECT_EQ(MissileTargets(board), (Cells{{0, 1}}));
}

TEST(MultiLevelGoals, MergeTheSameGoalOfSeveralBoards) {
  TestBoard board{"R"};
  const auto goalsOf = [&](int moves, std::vector<GoalConfig> configs) {
    LevelDefinition level;
    level.goals = {moves, std::move(configs)};
    auto goals = std::make_unique<Match3Goals>();
    goals->Init(level, &board.game());
    return goals;
  };
  const auto first = goalsOf(10, {Collect(Red, 10), Collect(ChipType::MonsterBlocker, 1, Red)});
  const auto second =
      goalsOf(4, {Collect(Blue, 1), Collect(Red, 5), Collect(ChipType::MonsterBlocker, 2, Blue)});
  MultiLevelGoals stage;
  stage.Add(*first);
  stage.Add(*second);
  // Done after Add(): blue drops from 1 to 0 and out of the active list, so the stage follows its
  // boards' goals as they change. Red merges to 10 + 5 = 15, and the monsters to 1 + 2 = 3 in
  // spite of their two colours.
  second->OnPickupGoal(second->goals[0].get());

  std::vector<int> remaining;
  for (const auto* goal : stage.GetActiveGoals()) remaining.push_back(goal->RemainingCount());
  EXPECT_EQ(remaining, (std::vector{15, 3}));
  EXPECT_EQ(stage.allGoals.size(), 3u);
  EXPECT_EQ(stage.TotalMovesCount(), 14);
}

}  // namespace
}  // namespace rivetta::NXMatch3
