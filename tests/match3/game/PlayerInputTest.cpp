/*
 * Drives the board with a simulated finger: press, drag, release, and the time between them. A
 * drag far enough starts a preview that moves the chips, locks the cells concerned and shows
 * bolts; the move itself is committed later, normally by the release. The tests therefore compare
 * the picture, the move count, the locked cells and the bolts at each stage. After an interrupted
 * or finished gesture no lock or bolt may be left over.
 */
#include <gmock/gmock.h>

#include "engine/scene/GameObject.h"
#include "match3/game/input/PlayerInput.h"
#include "match3/game/previews/AffectorSettings.h"
#include "match3/model/settings/Match3Settings.h"
#include "match3/view/effects/LightingBolt.h"
#include "match3/view/templates/PiecePools.h"
#include "support/TestBoard.h"
#include "support/Weightless.h"

namespace rivetta::NXMatch3 {
namespace {

const Rows oneMatch{"R G R #", "B R Y G"};

int LockedCells(const TestBoard& board) {
  // The lock count serves as the predicate, so a cell with several locks is still counted once.
  return static_cast<int>(std::ranges::count_if(board.board().sortedSlotsUpdateList, &Slot::LockCount));
}

int Bolts(const TestBoard& board) {
  // Only active objects are searched, so bolts that are switched off do not count.
  return static_cast<int>(
      board.game().gameObject().GetComponentsInChildren<LightingBolt>(Search::ActiveOnly).size());
}

TEST(PlayerInput, ASwipeMustBeLongAndStraightEnough) {
  struct Case {
    const char* name;
    Vec2 offset;
    int moves;
  };
  for (const auto& [name, offset, moves] :
       {Case{"short", {0, 0.49f}, 0}, Case{"long", {0, 0.51f}, 1}, Case{"at 25 degrees", {0.42f, 0.9f}, 1},
        Case{"at 40 degrees", {0.64f, 0.77f}, 0}, Case{"to no match", {1, 0}, 0},
        Case{"off the board", {0, -1}, 0}}) {
    TestBoard board(Weightless(oneMatch));
    board.Press({1, 0});
    board.DragTo(Vec2{1, 0} + offset);
    board.Release();
    board.Settle();
    EXPECT_EQ(board.movesMade(), moves) << name;
    EXPECT_EQ(board.Picture() == oneMatch, moves == 0) << name;
  }
}

TEST(PlayerInput, ACancelledGestureIsNotTakenUpAgainByTheSameFinger) {
  TestBoard board(Weightless(oneMatch));
  board.Press({1, 0});
  board.Step();
  // This point is 40 degrees off the vertical and ends the gesture. The next one would be a valid
  // swipe, but the same finger may not begin again without a new press.
  board.DragTo({1.64f, 0.77f});
  board.DragTo({1, 1});
  EXPECT_FALSE(board.game().input->isActive());
  EXPECT_EQ(LockedCells(board), 0);
}

TEST(PlayerInput, AHeldSwapIsShownUntilTheReleaseAndCannotBeTakenBack) {
  TestBoard board(Weightless(oneMatch), {.dress = AddPiecePools});
  board.Press({1, 0});
  board.DragTo({1, 1});
  board.DragTo({1, 0});
  board.Wait(2);
  // The chips are shown swapped although the finger has gone back, and the move is not counted
  // yet.
  EXPECT_EQ(board.Picture(), (Rows{"R R R #", "B G Y G"}));
  EXPECT_EQ(board.movesMade(), 0);
  EXPECT_GT(board.SlotAt({0, 1}).offsetScale.x, 1);
  EXPECT_EQ(Bolts(board), 4);

  board.Release();
  // The preview has been shown long enough, so the release commits without a further wait.
  EXPECT_EQ(board.movesMade(), 1);
  board.Settle();
  // The box at the end of the row is hit by the match beside it and disappears too.
  EXPECT_EQ(board.Picture(), (Rows{". . . .", "B G Y G"}));
  EXPECT_EQ(Bolts(board), 0);
}

TEST(PlayerInput, APreviewWhoseChipsTakeNoTimeToSlideShowsItsBoltsAtOnce) {
  TestBoard board(Weightless(oneMatch), {.dress = AddPiecePools});
  // The setting is changed before the drag, so the preview that the drag starts already uses it.
  Match3Settings::instance().Get<SwipeAffector::Settings>("swipeAffectorSettings").moveDuration = 0;
  board.Press({1, 0});
  board.DragTo({1, 1});
  board.Step(2);
  EXPECT_EQ(Bolts(board), 4);
}

TEST(PlayerInput, AQuickReleaseWaitsForThePreview) {
  TestBoard board(Weightless(oneMatch));
  board.Press({1, 0});
  board.DragTo({1, 1});
  board.Release();
  // The release comes before the shortest time for a preview has passed, so the move is held until
  // then.
  EXPECT_EQ(board.movesMade(), 0);
  board.Wait(SwipeAffector::settings().minAffectorDuration);
  EXPECT_EQ(board.movesMade(), 1);
}

TEST(PlayerInput, ASwapCanBeSetToCommitWithoutARelease) {
  TestBoard board(Weightless(oneMatch));
  Match3Settings::instance().Get<SwipeAffector::Settings>("swipeAffectorSettings").hasMaxAffectorDuration =
      true;
  board.Press({1, 0});
  board.DragTo({1, 1});
  // The finger is still down here; the time limit alone commits the move.
  board.Wait(0.5f);
  EXPECT_EQ(board.movesMade(), 1);
}

TEST(PlayerInput, ChipsGoBackWhenAHeldOrWaitingSwapIsInterrupted) {
  for (const bool isReleased : {false, true}) {
    TestBoard board(Weightless(oneMatch));
    board.Press({1, 0});
    board.DragTo({1, 1});
    // Covers both states: a finger that still holds the swap, and a released swap that waits for
    // its preview to finish.
    if (isReleased) board.Release();
    board.board().isInteractionSuspended = true;
    board.Wait(1);
    EXPECT_EQ(board.Picture(), oneMatch);
    EXPECT_EQ(LockedCells(board), 0);
  }
}

TEST(PlayerInput, APreviewHoldsTheCellsThatTheMoveWillReach) {
  struct Case {
    const char* centreRow;
    bool isSwiped;
    int cells;
  };
  for (const auto& [centreRow, isSwiped, cells] :
       {Case{". . . . * . . . .", false, 13}, Case{". . . . ^ . . . .", false, 5},
        Case{". . . . - . . . .", false, 9}, Case{". . . . | R . . .", true, 10},
        Case{". . . . - | . . .", true, 17}, Case{". . . . - * . . .", true, 45},
        Case{". . . . * * . . .", true, 49}, Case{". . . . * ^ . . .", true, 5},
        Case{". . . . ^ ^ . . .", true, 2}, Case{"R G . R @ R . G R", true, 5}}) {
    // Index 4 of nine rows is the middle counted from either end, so it matches y = 4 below.
    Rows rows(9, ". . . . . . . . .");
    rows[4] = centreRow;
    TestBoard board(Weightless(rows), {.dress = AddPiecePools});
    board.Press({4, 4});
    // Without a swipe the powerup is simply held, and the release sets it off in its own cell.
    if (isSwiped) board.DragTo({5, 4});
    board.Wait(1);
    EXPECT_EQ(LockedCells(board), cells) << centreRow;
    EXPECT_GT(Bolts(board), 0) << centreRow;

    board.Release();
    board.Settle();
    EXPECT_EQ(board.movesMade(), 1) << centreRow;
    EXPECT_EQ(Bolts(board), 0) << centreRow;
  }
}

TEST(PlayerInput, ADiscoBallHeldToAPowerupConvertsAColourBeforeItCanBeReleased) {
  TestBoard board(Weightless({"R G R . . . . R",
                              "@ ^ _ _ _ _ _ _"}));
  board.Press({0, 0});
  board.DragTo({1, 0});
  board.Release();
  // The three reds turn into '^' pieces and join the one already there. The finger is up by now,
  // but the move must wait for this conversion.
  board.StepUntil([&] { return board.Count('^') == 4; });
  EXPECT_EQ(board.movesMade(), 0);

  board.StepUntil([&] { return board.movesMade() == 1; });
  board.Settle();
  EXPECT_EQ(board.Picture(), (Rows{". . . . . . . .", ". . _ _ _ _ _ _"}));
}

TEST(PlayerInput, ADiscoBallIgnoresASwipeToAChipWithoutColour) {
  TestBoard board{"R @ bunny"};
  board.Press({1, 0});
  board.DragTo({2, 0});
  board.Step(5);
  // Only one cell is locked, so the bunny was not taken as a partner. The gesture stays alive, and
  // the drag to the red chip still works.
  EXPECT_EQ(LockedCells(board), 1);
  board.DragTo({0, 0});
  board.Release();
  board.Settle();
  EXPECT_EQ(board.Count('R'), 0);
}

TEST(PlayerInput, ChipsLeanTowardsAFingerAndSpringBack) {
  TestBoard board{"R G B Y"};
  board.Press({1, 0});
  board.Wait(0.3f);
  const float lean = board.SlotAt({0, 0}).offsetPosition.x;
  EXPECT_GT(lean, 0.03f);
  // The neighbours on both sides lean by the same amount in opposite directions, towards the
  // finger between them. The chip two cells away does not move.
  EXPECT_FLOAT_EQ(board.SlotAt({2, 0}).offsetPosition.x, -lean);
  EXPECT_EQ(board.SlotAt({3, 0}).offsetPosition, Vec3(0));

  board.Release();
  // The offset is not reset by the release; it fades over the following steps, hence the tolerance
  // after a second.
  EXPECT_GT(board.SlotAt({0, 0}).offsetPosition.x, 0);
  board.Wait(1);
  EXPECT_NEAR(board.SlotAt({0, 0}).offsetPosition.x, 0, 0.01f);
}

}  // namespace
}  // namespace rivetta::NXMatch3
