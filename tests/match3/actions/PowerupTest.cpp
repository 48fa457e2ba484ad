/*
 * Checks what powerups clear, alone and mixed, on small boards written as text: one string per
 * row, one token per cell, with a plus sign stacking things in one cell. A test builds a board,
 * makes one tap or swap and compares the resulting picture, the goals or a single obstacle.
 * Positions are column and row from zero, with row 0 being the last string. The boards are
 * weightless, so cleared cells stay empty and the picture shows exactly what was hit. One test
 * checks the missile's flight path by geometry alone.
 */
#include <gtest/gtest.h>

#include "match3/game/actions/missiles/SeekingMissileAction.h"
#include "match3/model/obstacles/buried/SlotColorSlate.h"
#include "match3/model/settings/Match3Settings.h"
#include "support/Weightless.h"

namespace rivetta::NXMatch3 {

namespace {

// Nine by nine boxes around two pieces; the second is at the centre. Whatever is hit turns into a dot.
LevelDefinition AmongBoxes(const std::string& left, const std::string& centre) {
  Rows rows(9, "# # # # # # # # #");
  // Three boxes, the two pieces and four more boxes make nine cells, which puts the pieces in
  // columns 3 and 4.
  rows[4] = "# # # " + left + " " + centre + " # # # #";
  return Weightless(rows);
}

// Swaps the left piece into the centre, so the effects are centred on column 4, row 4. The mix
// must cost exactly one move.
Rows Mixed(const std::string& left, const std::string& centre) {
  TestBoard board{AmongBoxes(left, centre)};
  board.Swap({3, 4}, {4, 4});
  EXPECT_EQ(board.movesMade(), 1);
  return board.Picture();
}

TEST(Bomb, ClearsADiamond) {
  TestBoard board{AmongBoxes("#", "*")};
  board.Tap({4, 4});
  // The cleared cells are those at most two steps from the centre, counted horizontally plus
  // vertically: 1, 3, 5, 3 and 1 per row, 13 in all.
  EXPECT_EQ(board.Picture(), (Rows{"# # # # # # # # #",
                                   "# # # # # # # # #",
                                   "# # # # . # # # #",
                                   "# # # . . . # # #",
                                   "# # . . . . . # #",
                                   "# # # . . . # # #",
                                   "# # # # . # # # #",
                                   "# # # # # # # # #",
                                   "# # # # # # # # #"}));
}

TEST(Powerup, HitsTheSlateUnderItselfOnce) {
  for (const std::string powerup : {"*", "-", "|"}) {
    TestBoard board{Weightless({powerup + "+slate3+buried G"})};
    board.Tap({0, 0});
    // The slate starts at level 3 and one hit leaves 2; a powerup that struck its own cell twice
    // would leave 1.
    EXPECT_EQ(board.LevelOf<SlotColorSlate>({0, 0}), 2) << powerup;
  }
}

TEST(Rocket, CrossesHolesAndTurnsARocketOfItsOwnKind) {
  TestBoard board{Weightless({"G B Y G B",
                              "R - _ - R",
                              "B G B Y G"})};
  board.Tap({1, 1});
  // The tapped rocket clears its row and passes the hole in the middle. The second rocket is of
  // the same kind, so it fires along its column instead of repeating the row.
  EXPECT_EQ(board.Picture(), (Rows{"G B Y . B",
                                   ". . _ . .",
                                   "B G B . G"}));
  // The rocket set off by the first one does not count as a move.
  EXPECT_EQ(board.movesMade(), 1);
}

TEST(Rocket, IsStoppedByACookieInEitherDirectionAtAnySpeed) {
  // At the high time scale a rocket may cover many cells in one step, so this catches a rocket
  // that would jump past the cookie without noticing it.
  for (const float timeScale : {1.0f, 10000.0f}) {
    TestBoard::Setup setup;
    setup.params.timeScale = timeScale;
    TestBoard board{Weightless({"R G cookie1 B Y - Y B cookie1 G R"}), setup};
    board.Tap({5, 0});
    // The five cells between the cookies are cleared; the cookies stay, and the pieces behind them
    // are untouched.
    EXPECT_EQ(board.Picture(), Rows{"R G c . . . . . c G R"}) << timeScale;
  }
}

TEST(Mix, OfTwoRocketsClearsARowAndAColumn) {
  EXPECT_EQ(Mixed("-", "-"), (Rows{"# # # # . # # # #",
                                   "# # # # . # # # #",
                                   "# # # # . # # # #",
                                   "# # # # . # # # #",
                                   ". . . . . . . . .",
                                   "# # # # . # # # #",
                                   "# # # # . # # # #",
                                   "# # # # . # # # #",
                                   "# # # # . # # # #"}));
}

TEST(Mix, OfARocketAndABombClearsThreeOfEach) {
  EXPECT_EQ(Mixed("*", "|"), (Rows{"# # # . . . # # #",
                                   "# # # . . . # # #",
                                   "# # # . . . # # #",
                                   ". . . . . . . . .",
                                   ". . . . . . . . .",
                                   ". . . . . . . . .",
                                   "# # # . . . # # #",
                                   "# # # . . . # # #",
                                   "# # # . . . # # #"}));
}

TEST(Mix, OfTwoBombsClearsSevenBySeven) {
  Rows expected(9, "# . . . . . . . #");
  // Three cells each way from column and row 4 reach 1 to 7, so the first and last rows go back to
  // full boxes, just as the outer columns keep theirs.
  expected.front() = expected.back() = "# # # # # # # # #";
  EXPECT_EQ(Mixed("*", "*"), expected);
}

TEST(Mix, OfTwoDiscoBallsClearsTheBoard) { EXPECT_EQ(Mixed("@", "@"), Rows(9, ". . . . . . . . .")); }

TEST(Mix, HitsTheCellItHappensIn) {
  for (const std::string pair : {"* *", "@ @", "- |", "* -", "^ ^", "^ *"}) {
    TestBoard board{Weightless({pair + "+slate2"})};
    // Makes sure the slate was there to begin with; without this, a board that never had one would
    // pass the final check.
    ASSERT_NE(board.Find<SlotColorSlate>({1, 0}), nullptr);
    board.Swap({0, 0}, {1, 0});
    // Nothing may remain of a level 2 slate, so a mix has to take off both levels, where a single
    // powerup takes one.
    EXPECT_EQ(board.Find<SlotColorSlate>({1, 0}), nullptr) << pair;
  }
}

TEST(Mix, OfTwoMissilesLaunchesThreeAtDifferentGoals) {
  TestBoard board{Weightless({"^ ^ G B R G R B R Y R"}), {.goals = {Collect(ItemColor::Red, 4)}}};
  board.Swap({0, 0}, {1, 0});
  // Three of the four reds are hit, leaving 1 both on the board and in the goal. Two missiles
  // choosing the same red would leave more.
  EXPECT_EQ(board.Count('R'), 1);
  EXPECT_EQ(board.Remaining(), 1);
}

TEST(Mix, OfAMissileAndARocketFiresTheRocketAtTheTarget) {
  TestBoard board{Weightless({"G B Y G #",
                              "B Y G B R",
                              "| ^ B Y #"}),
                  {.goals = {Collect(ChipType::Box, 3)}}};
  board.Swap({0, 0}, {1, 0});
  // The missile clears the pieces next to the mix, then the upright rocket fires in the last
  // column, taking both boxes and the red between them. With two boxes for a goal of three, the
  // goal stays open throughout.
  EXPECT_EQ(board.Picture(), (Rows{"G B Y G .",
                                   "B . G B .",
                                   ". . . Y ."}));
}

TEST(Mix, OfADiscoBallAndAPowerupConvertsTheCommonestColour) {
  TestBoard board{Weightless({"R # # # . # # # R",
                              "# # # . . . # # #",
                              "# . . G @ * . . #",
                              "# # # # # # # # #"})};
  board.Swap({4, 1}, {5, 1});
  // Two reds outnumber one green, so the reds in the corners become bombs and each clears the part
  // of its diamond that fits on the board. The green beside the mix survives, as no bomb goes off
  // there.
  EXPECT_EQ(board.Picture(), (Rows{". . . # . # . . .",
                                   ". . # . . . # . .",
                                   ". . . G . . . . .",
                                   "# # # # # # # # #"}));
}

TEST(Missile, ClearsItsNeighboursAndFliesToAGoal) {
  TestBoard board{Weightless({"G B Y G #",
                              "B ^ G B R",
                              "Y G B Y G"}),
                  {.goals = {Collect(ChipType::Box, 2)}}};
  board.Tap({1, 1});
  // The four direct neighbours go at takeoff, and the box in the far corner goes when the missile
  // lands.
  EXPECT_EQ(board.Picture(), (Rows{"G . Y G .",
                                   ". . . B R",
                                   "Y . B Y G"}));
}

TEST(Missile, WithNoLoopToFlyGoesStraight) {
  TestBoard board{Weightless({"^ G B #"}), {.goals = {Collect(ChipType::Box, 2)}}};
  // The shared settings are changed in place before the tap, so the missile is launched with a
  // loop radius of zero.
  Match3Settings::instance()
      .Get<SeekingMissileAction::Settings>("seekingMissileSettings")
      .bigRadiusNormalized = 0;
  board.Tap({0, 0});
  EXPECT_EQ(board.Picture(), Rows{". . B ."});
}

TEST(MissilePath, HasNoJumpsOrCorners) {
  const auto turned = [](Vec3 direction, float degrees) {
    return AngleAxis(degrees, axis::forward) * direction;
  };
  // The targets lie ahead, behind, straight along one axis and at the origin itself, where there
  // is no direction to aim in.
  for (const Vec3 target : {Vec3{5, 2, 0}, Vec3{-1, 0, 0}, Vec3{0, -7, 0}, Vec3{0}}) {
    const FlightPlan plan{.end = target, .bigRadius = 1, .radiusRatio = 0.5f, .bigTurn = 0.3f};
    const Trajectory path = plan.BestTrajectory(140).value();

    // The point where the big arc ends, found by turning the radius at its start through the exit
    // angle. It must coincide with the start of the small arc, or the missile would jump.
    const Vec3 bigExit = path.bigCenter + turned(-path.bigDirection, path.bigExitAngle) * path.bigRadius;
    EXPECT_LT(glm::distance(bigExit, path.smallCenter + path.smallDirection * path.smallRadius), 1e-3f);
    const Vec3 outwards = turned(path.smallDirection, path.smallExitAngle);
    EXPECT_LT(glm::distance(path.smallCenter + outwards * path.smallRadius, path.lineStart), 1e-3f);
    // A circle's tangent is perpendicular to its radius, so the radius turned by 90 degrees is the
    // heading on leaving the small arc. It has to agree with the direction of the straight line to
    // the target, or there would be a corner.
    EXPECT_LT(Angle(turned(outwards, 90), target - path.lineStart), 0.5f);
  }
}

TEST(DiscoBall, TakesTheColourItIsSwappedWithAndHitsWhatIsBesideIt) {
  TestBoard board{Weightless({"R # G # B",
                              "G Y B G R+#",
                              "@ R Y R G"})};
  board.Swap({0, 0}, {1, 0});
  // Reds and greens are tied at four each, so it is the swap that decides on red. The box next to
  // the top left red breaks, while the box sharing a cell with a red stays when that red is
  // cleared.
  EXPECT_EQ(board.Picture(), (Rows{". . G # B",
                                   "G Y B G #",
                                   ". . Y . G"}));
}

TEST(DiscoBall, HitByARocketTakesTheCommonestColour) {
  TestBoard board{Weightless({"G R G B G",
                              "- . . . @"})};
  board.Tap({0, 0});
  // No swap names a colour here, so the three greens are chosen over the single red and blue.
  EXPECT_EQ(board.Picture(), (Rows{". R . B .",
                                   ". . . . ."}));
}

}  // namespace

}  // namespace rivetta::NXMatch3
