/*
 * Checks the two searches on drawn boards: FindMatches, which groups the chips that match now, and
 * PotentialMatches, which lists the swipes that would make a match. The helpers run a search and
 * return what the board's search object holds, so a result describes the board at that moment and
 * has to be read before the next search. One test plays every allowed swap on random boards and
 * uses the first search to prove the second right.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "match3/model/matching/FindMatches.h"
#include "match3/model/matching/PotentialMatches.h"
#include "support/TestBoard.h"

namespace rivetta::NXMatch3 {
namespace {

using MatchType = CompoundSlotsSet::MatchType;

const Matches& MatchesOn(TestBoard& board) { return board.board().findMatchesOutside.FindAllMatches(); }

const std::vector<CompoundSlotsSet>& MovesOn(TestBoard& board) {
  board.board().potentialMatches.FindPotentialMatches(&board.game());
  return board.board().potentialMatches.matchesList();
}

// Runs a new search on every call, so a pointer from an earlier call must not be used after it. A
// move is told apart by direction: from is the chip that is swiped, to is the cell that completes
// the match.
const CompoundSlotsSet* FindMove(TestBoard& board, IntVector2 from, IntVector2 to) {
  for (const CompoundSlotsSet& move : MovesOn(board)) {
    if (move.swipeSlot.position == from && move.positionOfSlotMissingForMatch() == to) return &move;
  }
  return nullptr;
}

TEST(FindMatches, MakesOneIslandWhoseShapeNamesItsPowerup) {
  using enum ChipType;
  // The number of cells shows that crossing lines end up in a single island. What is laid on a
  // chip, such as ice or a chain, does not stop it from matching. Where several shapes fit, a line
  // of five decides for the disco ball even with a stem below or above it, and lines that cross
  // decide for the bomb.
  const struct {
    Rows rows;
    std::size_t cells;
    ChipType powerup;
  } cases[] = {
      {{"G R R R"}, 3, Unknown},
      {{"R R+monsterchip R+ice R+chain"}, 4, VerticalRocket},
      {{"R", "R", "R", "R"}, 4, HorizontalRocket},
      {{"R R R R R R"}, 6, DiscoBall},
      {{"R . .", "R . .", "R R R"}, 5, Bomb},
      {{". R . .", "R R R R", ". R . ."}, 6, Bomb},
      {{". . R . .", ". . R . .", "R R R R R"}, 7, DiscoBall},
      {{"R R", "R R"}, 4, SeekingMissle},
      {{"R R R", "R R R"}, 6, SeekingMissle},
      {{"R R R", ". . R", "R R R"}, 7, Bomb},
      // The second square overlaps the first, so its far corner is left out.
      {{". R R", "R R R", "R R ."}, 6, Bomb},
  };
  for (const auto& [rows, cells, powerup] : cases) {
    SCOPED_TRACE(testing::PrintToString(rows));
    TestBoard board{DrawLevel(rows)};
    const Matches& matches = MatchesOn(board);
    ASSERT_EQ(matches.MatchesCount(), 1);
    EXPECT_EQ(matches.islands[0]->allSlots().size(), cells);
    EXPECT_EQ(matches.islands[0]->powerupToCreate(), powerup);
    // The lookup by position must lead back from each cell to the same island.
    for (const Slot* slot : matches.islands[0]->allSlots()) {
      EXPECT_EQ(matches.GetIsland(slot->position), matches.islands[0]);
    }
  }
}

TEST(FindMatches, SeesNoLineAcrossAnythingElse) {
  // With two reds on either side neither pair reaches three, so a match could come about only
  // across the middle cell. Even a red chip there does not join them while it is under a box or a
  // bubble.
  for (const std::string between : {"G", "_", ".", "*", "bunny", "R+#", "R+bubble"}) {
    TestBoard board{DrawLevel({"R R " + between + " R R"})};
    EXPECT_EQ(MatchesOn(board).MatchesCount(), 0) << between;
  }
}

TEST(FindMatches, KeepsTouchingRunsApartAndForgetsTheLastSearch) {
  // The runs meet only at a corner, (2,0) and (3,1), which does not join them.
  TestBoard board{". . . R R R", "R R R . . ."};
  EXPECT_EQ(MatchesOn(board).MatchesCount(), 2);
  board.ChipAt({0, 0})->itemColor = ItemColor::Blue;
  const Matches& matches = MatchesOn(board);
  EXPECT_EQ(matches.MatchesCount(), 1);
  // The cell was part of an island in the search before, so an entry left over from it would show
  // here.
  EXPECT_EQ(matches.GetIsland({1, 0}), nullptr);
  // A position off the board gives null.
  EXPECT_EQ(matches.GetIsland({-1, 0}), nullptr);
}

TEST(PotentialMatches, PredictsWhatASwipeDownIntoTheBlueCellMakes) {
  using enum ChipType;
  // The swiped red chip starts at the top of column 2 and the blue cell is right below it.
  // RandomChip stands for a match that makes no powerup.
  const struct {
    Rows rows;
    MatchType type;
    ChipType powerup;
  } cases[] = {
      {{". . R", "R R B"}, MatchType::Match, RandomChip},
      {{". . R .", "R R B R"}, MatchType::Rocket, HorizontalRocket},
      {{". . R . .", "R R B R R"}, MatchType::DiscoBall, DiscoBall},
      {{". . R", "R R B", ". . R", ". . R"}, MatchType::Bomb, Bomb},
      {{". . R", ". R B", ". R R"}, MatchType::SeekingMissle, SeekingMissle},
      // A square never joins a move that a line has started.
      {{". . R", "R R B", ". R R"}, MatchType::Match, RandomChip},
  };
  for (const auto& [rows, type, powerup] : cases) {
    SCOPED_TRACE(testing::PrintToString(rows));
    TestBoard board{DrawLevel(rows)};
    const int top = static_cast<int>(rows.size()) - 1;
    const CompoundSlotsSet* move = FindMove(board, {2, top}, {2, top - 1});
    ASSERT_TRUE(move);
    EXPECT_EQ(move->createdPowerup(), powerup);
    // The filtered list is searched for the same address, so it must point into the list of all
    // moves and not hold copies.
    EXPECT_THAT(board.board().potentialMatches.FilterForType(type), testing::Contains(move));
  }
}

TEST(PotentialMatches, OffersNoSwipeThatCannotBeMade) {
  // Each row would match by a swipe from the last cell to the one before it, were it not for one
  // obstacle. The wall is tried on both sides of the same edge. In the last row three reds already
  // match, and no further move is offered with them.
  for (const char* row : {"R R B+wall> R", "R R B R+wall<", "R R B R+chain",
                          "R R B+ice R", "R R _ R", "R R R B R"}) {
    TestBoard board{row};
    EXPECT_THAT(MovesOn(board), testing::IsEmpty()) << row;
  }
}

TEST(PotentialMatches, DescribesTheBoardAsItWasAtTheLastSearch) {
  TestBoard board{"R R B R"};
  PotentialMatches& search = board.board().potentialMatches;
  search.FindPotentialMatches(&board.game());
  // Changes a colour without a new search: the list still holds its one move, and only the next
  // search drops it.
  board.ChipAt({3, 0})->itemColor = ItemColor::Green;
  EXPECT_EQ(search.MatchesCount(), 1);
  search.FindPotentialMatches(&board.game());
  EXPECT_EQ(search.MatchesCount(), 0);
}

// The drawing mixes walls, a chain, a box, a bomb and a hole, so both searches meet each obstacle
// under twelve different fillings.
TEST(PotentialMatches, ListsExactlyTheSwapsThatMatchWhenTried) {
  const LevelDefinition level = DrawLevel({"? ?       ?       ?       ? ?   ?",
                                           "? ?+wall> ?       ?       _ ?   ?",
                                           "? ?       ?       ?+chain ? ?   ?",
                                           "? *       ?       ?       ? ?+# ?",
                                           "? ?       ?+wall^ ?       . ?   ?",
                                           "? ?       ?       ?       ? ?   ?"});
  for (int seed = 1; seed <= 12; ++seed) {
    TestBoard board{level, {.params = {.setRandomSeed = true, .randomSeed = seed}}};
    // There must be no match at the start, or an island found after a swap could have been there
    // before it.
    ASSERT_EQ(MatchesOn(board).MatchesCount(), 0);

    std::size_t matchingSwipes = 0;
    for (Slot* from : board.board().sortedSlotsUpdateList) {
      // Each pair of neighbours comes up twice, once from either side, because a swipe counts by
      // whether the chip that lands on the far cell matches.
      for (Slot* to : from->neigbourSlots()) {
        if (from->isSlotSwapSuspended() || to->isSlotSwapSuspended()) continue;
        if (from->isSwipeSuspendedTo(to)) continue;
        Slot::SwitchChips(from, to, false);
        const bool matches = MatchesOn(board).GetIsland(to->position) != nullptr;
        // The chips must be back in place before FindMove runs, since that searches the board
        // again.
        Slot::SwitchChips(from, to, false);
        EXPECT_EQ(FindMove(board, from->position, to->position) != nullptr, matches)
            << "seed " << seed << ": " << from->position.ToString() << " to " << to->position.ToString();
        matchingSwipes += matches;
      }
    }
    // The totals catch what the single lookups cannot: moves listed twice, or moves between cells
    // that the loop skipped as not allowed.
    EXPECT_EQ(MovesOn(board).size(), matchingSwipes);
  }
}

TEST(PotentialMatches, ScoresTheChipsAndWhatStandsBesideThem) {
  TestBoard board{{"# . . .", "R R B R"}, {.goals = {Collect(ItemColor::Red, 9), Collect(ChipType::Box)}}};
  // The goals have to be spread over the slots first, as the score is worked out from them.
  board.game().goals.FillSlotData(&board.game());
  const ActionScore score = MovesOn(board).at(0).GetActionScore(&board.game(), board.game().goals);
  // Three red chips and the box above the first of them make 4 towards the goals, and the same box
  // is the one obstacle.
  EXPECT_EQ(score.ToDebugString(), "(goals: 4, powerups: 0, obstacles: 1)");
  EXPECT_EQ(board.board().potentialMatches.FilterForTypeCompleatingGoals(&board.game()).size(), 1u);
}

}  // namespace
}  // namespace rivetta::NXMatch3
