/*
 * Checks a single cell and the small parts that the board is built on. HitProbe components record
 * how a hit travels down a slot's stack, and the lock tests show which falls and hits a lock holds
 * back and when it lets go. The remaining tests cover walls and gaps, distances and match counts
 * on a bare board, the fixed-step spring and the two tile providers, mostly without playing a
 * move.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "match3/model/board/Slot.h"
#include "match3/model/board/TilesSlotsProvider.h"
#include "match3/model/obstacles/buried/SlotColorSlate.h"
#include "support/LogWatch.h"
#include "support/TestBoard.h"

namespace rivetta::NXMatch3 {
namespace {

using testing::ElementsAre;

// Notes the hits that reach it, and answers as it is told.
struct HitProbe : SlotComponent {
  HitProbe(int order, std::vector<const HitProbe*>& hits) : order(order), hits(hits) {}

  int sortingOrder() const override { return order; }
  SlotDestroyResolution OnDestroySlotComponent(const SlotDestroyParamsPtr&) override {
    hits.push_back(this);
    return answer;
  }

  int order;
  // The list belongs to the test and is shared by its probes, so it shows the order between them.
  std::vector<const HitProbe*>& hits;
  SlotDestroyResolution answer;
};

TEST(Slot, AsksItsStackFromTheTopUntilOneStopsTheHit) {
  TestBoard board{"."};
  Slot& slot = board.SlotAt({0, 0});
  std::vector<const HitProbe*> hits;
  const auto add = [&](int order) {
    auto probe = std::make_shared<HitProbe>(order, hits);
    slot.AddComponent(probe);
    return probe.get();
  };
  // The initialisers run from left to right, so the two probes of order 10 are added with another
  // between them. They are still asked in the order they were added, before 3 and 1.
  HitProbe *first = add(10), *low = add(3), *second = add(10), *lowest = add(1);
  low->answer = {.stopPropagation = true, .isNeigbourDestroySuspendedForThisChipOnly = true};

  const auto params = std::make_shared<SlotDestroyParams>();
  slot.OnDestroySlot(params);
  EXPECT_THAT(hits, ElementsAre(first, second, low));
  // The answer suspends neighbour hits for this slot alone, so the flag for the whole hit stays
  // unset.
  EXPECT_TRUE(params->IsNeigborDestraySuspended(&slot));
  EXPECT_FALSE(params->isNeigbourDestroySuspended);

  hits.clear();
  low->RemoveFromGame();
  slot.OnDestroySlot(params);
  EXPECT_THAT(hits, ElementsAre(first, second, lowest));
}

TEST(Slot, HitsWhatLiesUnderATappedBombOnlyOnce) {
  TestBoard board{"*+slate3+buried"};
  board.Tap({0, 0});
  // The cell is both the one tapped and the centre of the blast, yet the slate goes from 3 to 2
  // and not to 1.
  EXPECT_EQ(board.LevelOf<SlotColorSlate>({0, 0}), 2);
}

TEST(Slot, ReportsASecondChipAndKeepsToTheFirst) {
  TestBoard board{". R"};
  LogWatch log;
  log.ExpectError("CHIP ADDED TWICE TO SLOT (1,0)");
  // The blue chip is neither refused nor put in place of the red one. It stays behind it and shows
  // once the red chip is removed.
  board.game().CreateChipInSlot(&board.SlotAt({1, 0}), ItemColor::Blue);
  EXPECT_EQ(board.PieceAt({1, 0}), 'R');
  board.ChipAt({1, 0})->RemoveFromGame();
  EXPECT_EQ(board.PieceAt({1, 0}), 'B');
}

TEST(Slot, TellsAMissingCellFromAWall) {
  TestBoard board{"R _", "G+wall> B"};
  Slot* corner = &board.SlotAt({0, 0});
  EXPECT_THAT(corner->neigbourSlots(), ElementsAre(&board.SlotAt({0, 1}), &board.SlotAt({1, 0})));

  EXPECT_FALSE(Slot::IsPathBlockedBetween(corner, &board.SlotAt({0, 1})));
  // The wall is drawn on the left cell but blocks from either side.
  EXPECT_TRUE(Slot::IsPathBlockedBetween(&board.SlotAt({1, 0}), corner));
  // No slot at all counts as a blocked path, whereas a gap in the board is not a wall, as the last
  // check shows.
  EXPECT_TRUE(Slot::IsPathBlockedBetween(corner, nullptr));
  EXPECT_TRUE(Slot::IsWallBetween(&board.game(), {1, 0}, {0, 0}));
  EXPECT_FALSE(Slot::IsWallBetween(&board.game(), {0, 1}, {1, 1}));
}

TEST(Lock, CountsWhileAnyLockOnTheCellSetsItsFlag) {
  TestBoard board{"R", "."};
  Slot& below = board.SlotAt({0, 0});
  LockContainer container;
  Lock* first = container.NewLock();
  auto second = std::make_unique<Lock>();
  // The same lock is applied to the cell twice but counts once, so three calls give a count of 2.
  for (Lock* lock : {first, first, second.get()}) {
    lock->isSlotGravitySuspended = true;
    lock->LockSlot(&below);
  }
  EXPECT_EQ(below.LockCount(), 2);

  // Destroying a lock releases its cells. The container then releases the other one but remembers
  // it, so the cell is free until the temporary list is locked again.
  second.reset();
  container.UnlockAllAndSaveToTemporaryList();
  EXPECT_TRUE(below.CanAcceptFallingChip());
  container.LockTemporaryListAndClear();
  board.Wait(1);
  EXPECT_EQ(board.Picture(), (Rows{"R", "."}));

  container.UnlockAll();
  // The earlier call emptied the temporary list, so this one locks nothing and the chip can fall.
  container.LockTemporaryListAndClear();
  board.Settle();
  EXPECT_EQ(board.Picture(), (Rows{".", "R"}));
}

TEST(Lock, ProtectsACellOrOneChipFromHitsAndMayOutliveTheBoard) {
  // Declared outside the board's scope so that it is destroyed after the board. By then it must
  // have forgotten its slots, or its own release would reach freed ones.
  Lock lock;
  {
    TestBoard board{"R G"};
    lock.SuspendAll();
    lock.LockSlot(&board.SlotAt({0, 0}));
    const SlotComponentLock protection{.isDestroySuspended = true};
    board.ChipAt({1, 0})->AddLock(std::make_shared<SlotComponentLock>(protection));
    for (int x : {0, 1}) board.SlotAt({x, 0}).OnDestroySlot(std::make_shared<SlotDestroyParams>());
    EXPECT_EQ(board.Picture(), Rows{"R G"});
    EXPECT_EQ(board.SlotAt({0, 0}).IsAboutToBeDestroyedLocksCount(), 0);
  }
  EXPECT_TRUE(lock.connectedSlots().empty());
}

TEST(Match3Board, MeasuresFromItsEdgesAndCountsMatchesPerMove) {
  Match3Board board;
  board.Init(9, 9);
  EXPECT_EQ(board.DistanceOutsideBoard({4, 8}), 0);
  EXPECT_EQ(board.DistanceOutsideBoard({-2, 5}), 2);
  // The last valid index is 8, so x is 1 outside and y is 3 outside. The larger of the two counts,
  // not their sum.
  EXPECT_EQ(board.DistanceOutsideBoard({9, 11}), 3);
  EXPECT_EQ(board.PositionFromIndex(board.Index({7, 3})), (IntVector2{7, 3}));

  board.AddMatch();
  board.AddMatch();
  EXPECT_EQ(board.currentMoveMatches(), 2);
  // A new move count is enough to start the matches again from 1; nothing resets them explicitly.
  ++board.userMovesCount;
  board.AddMatch();
  EXPECT_EQ(board.currentMoveMatches(), 1);
}

TEST(PositionIntegrator, RunsInFixedStepsAndSpringsBack) {
  PositionIntegrator spring;
  spring.SetPosition({0.5f, 0, 0});
  // A step lasts 1/60 s, about 0.0167, so 0.01 is only saved up. With the next 0.03 the total of
  // 0.04 pays for two steps, and the rest stays in time.
  spring.Update(0.01f, 1, 1);
  EXPECT_EQ(spring.currentPosition.x, 0.5f);

  // Fully damped, each step takes half the square: 0.5, 0.375, 0.3046875.
  spring.Update(0.03f, 1, 1);
  EXPECT_FLOAT_EQ(spring.currentPosition.x, 0.3046875f);
  EXPECT_NEAR(spring.time, 0.04f - 2.0f / 60, 1e-6f);
}

TEST(TilesSlotsProvider, DescribesALevelOrAList) {
  const LevelDefinition level = DrawLevel({"R _ G", "B Y P"});
  LevelDefinitionTilesSlotsProvider tiles(level);
  // The level is centred on the origin: 3 by 2 cells of size 2 measure 6 by 4, which puts the
  // lower left corner at (-3, -2).
  EXPECT_EQ(tiles.StartPosition(2), Vec2(-3, -2));
  EXPECT_TRUE(tiles.GetSlot({2, 1}).isOccupied);
  EXPECT_TRUE(tiles.GetSlot({1, 1}).isEmpty());
  EXPECT_TRUE(tiles.GetSlot({3, 0}).isEmpty());
  EXPECT_EQ(std::ranges::count_if(tiles.GetAllSlots(), &TilesSlotsProvider::Slot::isOccupied), 5);

  ListSlotsProvider list;
  list.AddSlot({{1, 1}, true});
  // For a position added twice the first entry is the one found. A position never added still
  // yields a slot that carries the position asked for.
  list.AddSlot({{1, 1}, false});
  EXPECT_TRUE(list.GetSlot({1, 1}).isOccupied);
  EXPECT_EQ(list.GetSlot({4, 2}).position, (IntVector2{4, 2}));
}

}  // namespace
}  // namespace rivetta::NXMatch3
