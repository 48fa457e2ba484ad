/*
 * Checks where pieces come to rest, in what order cells are updated and how a chip's speed carries
 * over. Levels are drawn top row first: +fall alone takes a cell's gravity away, +fall with arrows
 * sets where the cell leads, and +in and +out with the same number join into a pipe. Tests let the
 * board settle or step, then compare the picture or ask a cell what it leads to.
 */
#include <gtest/gtest.h>

#include "match3/model/chips/MovingElement.h"
#include "support/TestBoard.h"

namespace rivetta::NXMatch3 {
namespace {

TEST(Gravity, BringsChipsToRest) {
  const struct {
    const char* what;
    Rows start, end;
  } cases[] = {
      {"down, in order", {"R", "G", ".", "."}, {".", ".", "R", "G"}},
      {"up", {".+fall^", ".+fall^", "R+fall^"}, {"R", ".", "."}},
      {"left", {".+fall< .+fall< R+fall<"}, {"R . ."}},
      {"right", {"R+fall> .+fall> .+fall>"}, {". . R"}},
      {"round a corner", {"R _ _", ".+fall> .+fall> ."}, {". _ _", ". . R"}},
      {"nowhere without gravity", {"R+fall", "."}, {"R", "."}},
      {"not through a wall", {"R", ".+wall^"}, {"R", "."}},
      {"not over a gap", {"R", "_", "."}, {"R", "_", "."}},
      {"over a gap by a ramp", {"R+jump", "_", "_", "."}, {".", "_", "_", "R"}},
      {"through a pipe, and on", {"R _ .+out1", "G+in1 _ .", "_ _ ."}, {". _ .", ". _ R", "_ _ G"}},
      {"not into a pipe without gravity", {"R+in1+fall _ .+out1"}, {"R _ ."}},
      {"not out of a pipe without gravity", {"R+in1 _ .+out1+fall"}, {"R _ ."}},
      {"off a rock, to the left first", {". R .", ". rock ."}, {". . .", "R X ."}},
      {"over a hole, to the left first", {". R .", ". _ ."}, {". . .", "R _ ."}},
      {"under a rock", {"rock R", ". G"}, {"X .", "R G"}},
      {"not round a corner that walls close", {"_ R+wall<v", ". G"}, {"_ R", ". G"}},
      {"not aside into the way of a fall", {"G _", ". _", ". R", ". B"}, {". _", ". _", ". R", "G B"}},
  };
  // In the pipe case G enters at (0, 1), leaves at (2, 2) and drops to (2, 0); R follows and stops
  // on top of it at (2, 1).
  for (const auto& [what, start, end] : cases) {
    TestBoard board{DrawLevel(start)};
    board.Settle();
    EXPECT_EQ(board.Picture(), end) << what;
  }
}

TEST(Gravity, FollowsAWallThatABeltCarriesAway) {
  TestBoard board{"B _ _", ".+wall^+belt> gap+belt> _", "_ _ _", "- _ _"};
  board.Settle();
  ASSERT_EQ(board.PieceAt({0, 3}), 'B');
  ASSERT_EQ(board.SlotAt({0, 3}).NextSlotToPushToWithoutSandflow(), nullptr);

  // The tap is just a move to make the belt turn. The wall rides along, so the link downwards has
  // to be worked out anew.
  board.Tap({0, 0});
  EXPECT_EQ(board.SlotAt({0, 3}).NextSlotToPushToWithoutSandflow(), &board.SlotAt({0, 2}));
}

TEST(Gravity, UpdatesTheEndOfAFallFirst) {
  TestBoard board{".+out1 _ .", ". _ .+in1"};
  std::vector<IntVector2> order;
  for (const Slot* slot : board.board().sortedSlotsUpdateList) order.push_back(slot->position);
  // The path runs (2, 1), (2, 0), then through the pipe to (0, 1) and (0, 0). The list holds it
  // end first, so a cell is updated before the one that feeds it. The distance of 4 counts the
  // starting cell.
  EXPECT_EQ(order, (std::vector<IntVector2>{{0, 0}, {0, 1}, {2, 0}, {2, 1}}));
  EXPECT_EQ(board.SlotAt({2, 1}).maxDistanceToEnd, 4);
}

TEST(Gravity, CarriesAChipThroughManyCellsInOneLongStep) {
  TestBoard board{{"R _ .+out1", ". _ .", ".+in1 _ ."}, {.params = {.timeScale = 1000}}};
  board.Step(2);
  EXPECT_EQ(board.PieceAt({2, 0}), 'R');
  // In two steps the chip moves on by five cells, pipe included, and must also have come to a
  // stop.
  EXPECT_FALSE(board.SlotAt({2, 0}).isMoving());
}

TEST(Gravity, KeepsAChipsSpeedFromCellToCellButNotAcrossARest) {
  TestBoard board{"R", ".", ".", ".", "net", "."};
  const Chip* chip = board.ChipAt({0, 5});
  board.StepUntil([&] { return chip->slot->position.y == 4; });
  // Speed is read one step after the chip enters a new cell, here and again once the net is gone,
  // so the two starts can be compared.
  board.Step();
  const float startSpeed = chip->physics.speed();
  board.StepUntil([&] { return chip->slot->position.y == 2; });
  EXPECT_GT(chip->physics.speed(), 2 * startSpeed);
  EXPECT_TRUE(chip->slot->isSlotGravitySuspended());
  EXPECT_FALSE(chip->slot->isBlockForGravity());

  board.Settle();
  board.SlotAt({0, 1}).OnDestroySlot(std::make_shared<SlotDestroyParams>());
  board.StepUntil([&] { return chip->slot->position.y == 1; });
  board.Step();
  EXPECT_LT(chip->physics.speed(), 2 * startSpeed);
}

TEST(Gravity, SurvivesLinksThatFormALoop) {
  LevelDefinition level = DrawLevel({".+out1+gen _", ". _", ".+in1 _"});
  level.isPreventingGeneratorChipMatching = true;
  TestBoard board{level, {.expectedErrors = {"LOOP DETECTED"}}};
  StatsToBottom path;
  path.Fill(&board.SlotAt({0, 2}));
  EXPECT_EQ(path.pathSlots.size(), 3u);

  board.Wait(2);
  EXPECT_GT(board.SlotAt({0, 2}).createdChips, 0);
}

// Every cell leads to every neighbour, so there are some 4^30 ways to search for a chip upstream.
TEST(Gravity, SearchesAnEmptyMeshOfLinksOnlyOnce) {
  const std::string row = ".+fall<>^v .+fall<>^v .+fall<>^v";
  TestBoard board{DrawLevel({row, row, row}), {.expectedErrors = {"LOOP DETECTED"}}};
  // The mesh holds no chip and no generator, so neither search finds anything that would end it
  // early.
  EXPECT_FALSE(board.SlotAt({1, 1}).isReacheableByGeneratorOrChip());
  EXPECT_EQ(Slot::FirstReacheableChip(&board.SlotAt({1, 1})), nullptr);
}

TEST(MovingElement, CarriesAnEmptyBasketAndLeavesWithIt) {
  TestBoard board{"R", ".+basket", "."};
  board.Settle();
  ASSERT_TRUE(board.Find<MovingElement>({0, 0}));
  EXPECT_EQ(board.Picture(), (Rows{".", "R", "X"}));

  board.Hit({0, 0});
  // The basket goes with the hit, and the chip that rested on it falls to the bottom.
  EXPECT_EQ(board.Picture(), (Rows{".", ".", "R"}));
}

}  // namespace
}  // namespace rivetta::NXMatch3
