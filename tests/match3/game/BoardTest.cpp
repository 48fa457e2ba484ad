/*
 * Checks how a level definition becomes a board and how the board answers questions about its
 * cells. The building tests hand over incomplete or contradictory levels and look at what is kept,
 * dropped or filled in. The area tests draw the returned cells as a picture, so wrong, missing and
 * repeated cells all show up in one comparison. Rows are drawn from the top while y counts from
 * the bottom.
 */
#include <gmock/gmock.h>

#include "engine/scene/RectTransform.h"
#include "engine/scene/World.h"
#include "match3/model/obstacles/buried/SlotColorSlate.h"
#include "match3/view/templates/PiecePools.h"
#include "support/HeadlessGame.h"
#include "support/TestBoard.h"

namespace rivetta::NXMatch3 {
namespace {

// The parentheses matter: they ask for five copies of the row.
const Rows randomBoard(5, "? ? ? ? ?");

// The area as a picture, top row first.
Rows Drawn(const TestBoard& board, const BoardAreas::Area& area) {
  const IntVector2 size = board.board().size;
  Rows rows(size.y, std::string(size.x, '.'));
  for (const Slot* slot : area) {
    char& cell = rows[size.y - 1 - slot->position.y][slot->position.x];
    // A cell that comes up again turns into '2', which matches none of the expected pictures, so
    // overlaps that are not merged are caught.
    cell = cell == '.' ? 'x' : '2';
  }
  return rows;
}

TEST(BoardBuilding, TheSeedAloneDecidesTheColours) {
  const auto build = [](int seed, bool hasViews) {
    return TestBoard(DrawLevel(randomBoard),
                     {.params = {.isHudDissabled = !hasViews, .setRandomSeed = true, .randomSeed = seed},
                      .dress = AddPiecePools})
        .Picture();
  };
  // Building the views must not change the colours drawn for the same seed.
  EXPECT_EQ(build(7, true), build(7, false));
  EXPECT_NE(build(7, false), build(8, false));
}

TEST(BoardBuilding, LeavesOutWhatHasNothingToStandOn) {
  LevelDefinition level = DrawLevel({"R+in0 gap   _+out0",
                                     "ice2  slate slate+buried",
                                     "slate2 G+net3 Y"});
  level.generatorSetups.push_back({.position = {7, 7}});
  // Slots are stored from the bottom row up, so index 2 is the cell {2, 0}. With type and colour
  // unknown, the builder has to pick a colour itself.
  level.slots[2].chipType = ChipType::Unknown;
  level.slots[2].itemColor = ItemColor::Unknown;
  TestBoard board(level);

  EXPECT_EQ(board.PieceAt({1, 2}), '_');
  // The portal's exit lies in a cell that does not exist, so the entrance ends up without a
  // destination.
  EXPECT_TRUE(board.SlotAt({0, 2}).portalDestinationSlots.empty());
  // The ice has no chip to cover and is dropped. Below, a slate of level 1 goes when nothing is
  // buried under it, while one of level 2 stays.
  EXPECT_EQ(board.SlotAt({0, 1}).totalBlockerLevel(), 0);
  EXPECT_EQ(board.LevelOf<SlotColorSlate>({1, 1}), 0);
  EXPECT_EQ(board.LevelOf<SlotColorSlate>({2, 1}), 1);
  EXPECT_EQ(board.LevelOf<SlotColorSlate>({0, 0}), 2);
  EXPECT_EQ(board.BoxLevel({1, 0}), 1);
  EXPECT_LT(board.ChipAt({2, 0})->itemColor, ItemColor::Orange);
}

TEST(BoardBuilding, SurvivesTooFewCellsAndARepeatedColour) {
  LevelDefinition level = DrawLevel(randomBoard);
  level.slots.resize(7);
  for (int color : {0, 1, 1, 2, 3})
    level.generationSettings.chipSettings.push_back({ChipType::Chip, ItemColor{color}, 1});
  TestBoard board(level);
  board.Settle();
  // The picture has 25 cells and 7 were kept, so 18 are missing. The five colours listed contain
  // one repeat, which leaves four.
  EXPECT_EQ(board.Count('_'), 18);
  EXPECT_EQ(board.board().availableColors.size(), 4u);
  EXPECT_EQ(board.log().Count("DUPLICATE AVAILABLE COLORS"), 1);
}

TEST(BoardBuilding, FitsTheBoardIntoThePlayArea) {
  struct Screen : HeadlessLevelScreen {
    RectTransform* gamePlayAreaContainer() override { return area; }
    RectTransform* area = nullptr;
  };
  HeadlessGame application;
  Screen screen;
  // The area has to be set before Play, since the override returns null until then.
  screen.area = &application.AddRoot("area").rect().SetSize({900, 550}).SetAnchoredPosition({40, -10});
  screen.Play({.level = DrawLevel(randomBoard)});

  EXPECT_FLOAT_EQ(screen.game().boardContainerScale(), 100);
  // The middle cell {2, 2} sits at the area's position, 40 and -10. Cell {4, 2} is two cells of
  // 100 further right, which gives 240.
  EXPECT_EQ(screen.game().LocalToWorldPosition(screen.game().LocalPositionOfCenter({4, 2})),
            Vec3(240, -10, 0));
}

TEST(BoardAreas, HoldEachExistingCellOnce) {
  TestBoard board{". . . . .",
                  ". . _ . .",
                  ". . . . .",
                  ". . . . .",
                  ". . . . ."};
  Match3Game& game = board.game();
  EXPECT_EQ(Drawn(board, game.GetArea({0, 0}, 1)), (Rows{".....", ".....", ".....", "xx...", "xx..."}));
  EXPECT_EQ(Drawn(board, game.GetCross({2, 1}, 0)), (Rows{"..x..", ".....", "..x..", "xxxxx", "..x.."}));
  // Three rows and three columns overlap in nine cells, and each is returned once. The gap at {2,
  // 3} is left out.
  EXPECT_EQ(Drawn(board, game.GetCross({1, 1}, 1)), (Rows{"xxx..", "xx...", "xxxxx", "xxxxx", "xxxxx"}));
  EXPECT_EQ(Drawn(board, game.GetAreaOfEffect(ChipType::Bomb, {2, 2})),
            (Rows{"..x..", ".x.x.", "xxxxx", ".xxx.", "..x.."}));
  EXPECT_EQ(Drawn(board, game.GetAreaOfEffect(ChipType::SeekingMissle, {4, 2})),
            (Rows{".....", "....x", "...xx", "....x", "....."}));
  EXPECT_TRUE(game.GetAreaOfEffect(ChipType::DiscoBall, {2, 2}).empty());

  // The search upwards passes over the gap at {2, 3}. A search may also start on the gap, but one
  // that starts beside the board finds nothing, even when it heads inwards.
  EXPECT_EQ(game.LastSlotOnDirection(game.GetSlot({2, 0}), IntVector2::up), game.GetSlot({2, 4}));
  EXPECT_EQ(game.FirstSlotOnDirection({2, 3}, IntVector2::left), game.GetSlot({1, 3}));
  EXPECT_EQ(game.FirstSlotOnDirection({-1, 3}, IntVector2::right), nullptr);
}

TEST(BoardAreas, FindTheCellUnderAPoint) {
  TestBoard board{". . .", ". . ."};
  const Match3Game& game = board.game();
  // The origin is the middle of the board, which for 3 by 2 cells is column 1, row 0.5. So 1.49
  // becomes 2.49 and rounds to 2, and 0.01 becomes 0.51 and rounds to 1. Results are not clamped
  // to the board.
  EXPECT_EQ(game.ClosestBoardPositionFromLocalPosition({1.49f, 0.01f, 0}), (IntVector2{2, 1}));
  EXPECT_EQ(game.ClosestBoardPositionFromLocalPosition({-1.51f, -1.01f, 0}), (IntVector2{-1, -1}));
  // This one rounds down: 1.9 gives 1 and -0.1 gives -1, where truncation would give 0.
  EXPECT_EQ(game.BoardPositionFromLocalPosition({0.9f, -0.6f, 0}), (IntVector2{1, -1}));
  // Halves go to the even number: 1.5 gives 2 but 0.5 gives 0.
  EXPECT_EQ(game.BoardPositionFromLocalPositionRound({0.5f, 0, 0}), (IntVector2{2, 0}));
}

TEST(BoardAreas, ADiscoBallTakesTheCommonestColourThatItCanReach) {
  // Two of the three yellow chips are under boxes, so yellow counts 1. Blue and green tie at 2,
  // and blue is taken.
  EXPECT_EQ((TestBoard{"B G G B Y+# Y+# Y"}.game().BestItemColorForDiscoBomb(false)), ItemColor::Blue);
  // With no coloured chip on the board the answer falls back to red.
  EXPECT_EQ((TestBoard{"* bunny"}.game().BestItemColorForDiscoBomb(false)), ItemColor::Red);
}

}  // namespace
}  // namespace rivetta::NXMatch3
