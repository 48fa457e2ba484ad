/*
 * Checks the choice of colours for cells that a level leaves open and for chips of a running game.
 * PopulateBoard fills a drawn level, or a ColouringBoard taken from a game, and the result is read
 * from its board member. Other tests build a TestBoard and look at the colours it ends up with.
 * The choice is random, so some tests repeat it over seeds or attempts.
 */
#include <gtest/gtest.h>

#include "app/runtime/RandomProvider.h"
#include "match3/model/colouring/PopulateBoard.h"
#include "match3/model/matching/FindMatches.h"
#include "match3/model/matching/PotentialMatches.h"
#include "support/LogWatch.h"
#include "support/TestBoard.h"

namespace rivetta::NXMatch3 {
namespace {

using enum ItemColor;

TEST(Colouring, LeavesNoMatchAndAtLeastOneMove) {
  const Rows boards[] = {
      Rows(6, "? ? ? ? ? ?"),
      {"? ? ? ? ? _", "R R ? ?+chain ? ?", "? R ? * ? ?+wall<", "? ? ?+# ? ? ?", "_ ? ? ? ? ?"},
      // Too narrow for the usual patterns.
      {"? ? ? ? ?"},
      {"R R ? ?"},
  };
  for (const Rows& rows : boards) {
    for (int seed = 1; seed <= 15; ++seed) {
      TestBoard board{DrawLevel(rows), {.params = {.setRandomSeed = true, .randomSeed = seed}}};
      SCOPED_TRACE(testing::PrintToString(board.Picture()));
      board.board().potentialMatches.FindPotentialMatches(&board.game());
      EXPECT_EQ(board.board().findMatches.FindAllMatches().MatchesCount(), 0);
      EXPECT_GT(board.board().potentialMatches.MatchesCount(), 0);
    }
  }
}

TEST(Colouring, ColoursACellThatCannotAvoidAMatchAllTheSame) {
  LogWatch log;
  log.ExpectError("Can't generate slots that are free of matches");
  RandomProvider random;
  PopulateBoard colouring;
  // Red would match on the left and green on the right, so neither fits. The cell must still be
  // marked as generated, and the error logged.
  colouring.RandomPopulate(DrawLevel({"R R ? G G"}), {{Red, Green}, 4, &random});
  EXPECT_TRUE(colouring.board.GetSlot({2, 0})->isGenerated);
}

TEST(Colouring, CopesWithAListOfColoursThatIsEmptyOrRepeatsOne) {
  for (const std::vector<ItemColor>& colors : {std::vector<ItemColor>{}, {Red, Red, Red, Red, Blue}}) {
    for (int attempt = 0; attempt < 20; ++attempt) {
      RandomProvider random;
      PopulateBoard colouring;
      colouring.RandomPopulate(DrawLevel({"R R ?"}), {colors, 4, &random});
      const ItemColor chosen = colouring.board.GetSlot({2, 0})->itemColor;
      // Red would complete three in a row. A list that names red four times must not hide the
      // other choice, and an empty list still has to yield an ordinary colour.
      EXPECT_TRUE(IsOrdinaryColor(chosen) && chosen != Red);
    }
  }
}

TEST(Colouring, FailsWhereNoMoveFits) {
  RandomProvider random;
  // Three cells in one row offer no swap that lines up three, unless they match already.
  EXPECT_FALSE(PopulateBoard{}.RandomPopulate(DrawLevel({"? ? ?"}), {{Red, Green, Blue}, 4, &random}));
}

TEST(Colouring, ChoosesForChipsWhoseColourIsLeftOpen) {
  LevelDefinition level = DrawLevel({"R R+monsterchip R"});
  level.slots[0].itemColor = level.slots[1].itemColor = Unknown;
  level.slots[2].itemColor = RandomColor;
  TestBoard board{level};
  for (int x = 0; x < 3; ++x) EXPECT_TRUE(IsOrdinaryColor(board.ChipAt({x, 0})->itemColor));
}

TEST(Colouring, OfARunningGameTouchesOnlyPlainChips) {
  TestBoard board{"R G B+monsterchip * . _"};
  board.ChipAt({1, 0})->AttachGrowingElement(nullptr);
  const auto recoloured = [&](bool generateFlowerChips) {
    ColouringBoard representation;
    representation.Init(&board.game(), generateFlowerChips);
    std::string marks;
    for (const auto& cell : representation.slots) marks += cell.needsToBeGenerated ? 'x' : '.';
    return marks;
  };
  // One mark for each cell. The monster chip, bomb, empty cell and gap are left alone in both
  // modes; the flower chip joins in when generateFlowerChips is true.
  EXPECT_EQ(recoloured(false), "x.....");
  EXPECT_EQ(recoloured(true), "xx....");
}

TEST(Colouring, NeverMatchesAChipWithEmptyCells) {
  TestBoard board{". . R G"};
  ColouringBoard representation;
  representation.Init(&board.game(), false);
  PopulateBoard colouring;
  colouring.RandomPopulate(representation, {{Red, Green, Blue}, 4, &board.board().randomProvider});
  // Cell 2 has two empty cells beside it, which would make a run of three if emptiness could
  // match.
  for (int x : {2, 3}) EXPECT_TRUE(IsOrdinaryColor(colouring.board.GetSlot({x, 0})->itemColor));
}

}  // namespace
}  // namespace rivetta::NXMatch3
