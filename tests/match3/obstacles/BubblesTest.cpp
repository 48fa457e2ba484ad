/*
 * Checks when bubbles spread at the end of a move. Most boards keep a rocket apart from the
 * bubbles, so tapping it spends a move without touching them, and the number of bubbled cells then
 * tells whether they grew, rested or had no room.
 */
#include <gtest/gtest.h>

#include "match3/model/obstacles/bubbles/BubblesBoardComponent.h"
#include "match3/model/obstacles/bubbles/BubblesPieceBlocker.h"
#include "support/Weightless.h"

namespace rivetta::NXMatch3 {

namespace {

std::size_t Bubbles(const TestBoard& board) {
  return board.board().bubblesBoardComponent->allSlotsContainingBubbles().size();
}

TEST(Bubbles, SpreadOneCellAMoveWhileThePlayerWaits) {
  TestBoard board{Weightless({"R+bubble G B Y _ | _ |"})};
  board.game().TapOnSlot({5, 0});
  EXPECT_TRUE(board.game().isUserInteractionSuspended());
  board.Settle();
  EXPECT_NE(board.Find<BubblesPieceBlocker>({1, 0}), nullptr);
  EXPECT_EQ(Bubbles(board), 2);

  board.Tap({7, 0});
  EXPECT_EQ(Bubbles(board), 3);
}

TEST(Bubbles, RestForOneMoveWhenAnyHasBurst) {
  // The first rocket stands under the second bubble and bursts it, so the other rests and the
  // count is 1. The next rocket touches no bubble, and the count rises to 2.
  TestBoard board{Weightless({"R+bubble G _ B+bubble _ .",
                              "_        _ _ |        _ |"})};
  board.Tap({3, 0});
  EXPECT_EQ(Bubbles(board), 1);
  board.Tap({5, 0});
  EXPECT_EQ(Bubbles(board), 2);
}

TEST(Bubbles, WithNowhereToGoKeepNobodyWaiting) {
  TestBoard board{Weightless({"rock R+bubble # |"})};
  board.game().TapOnSlot({3, 0});
  EXPECT_FALSE(board.game().isUserInteractionSuspended());
  board.Settle();
  EXPECT_EQ(Bubbles(board), 1);
}

TEST(Bubbles, RestWhenASnowRockIsBrokenButNotAPlainOne) {
  for (const auto& [rock, bubbles] : {std::pair{"snowrock", 1u}, {"rock", 2u}}) {
    TestBoard board{Weightless({std::string("R+bubble G _ ") + rock, "_ _ _ |"})};
    board.Tap({3, 0});
    EXPECT_EQ(Bubbles(board), bubbles) << rock;
  }
}

}  // namespace

}  // namespace rivetta::NXMatch3
