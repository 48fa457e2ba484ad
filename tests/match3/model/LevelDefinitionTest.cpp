/*
 * Checks a level description without playing it: the padding of its cell list, the pairing of
 * portals, the joining of belt cells and the cutting up of buried elements. Levels are drawn or
 * built by hand and then queried or altered in place. After a change of size, EnsureSizeAndInit()
 * has to run before the cells fit the level again.
 */
#include <gtest/gtest.h>

#include "match3/model/level/LevelDefinition.h"
#include "support/LogWatch.h"
#include "support/TestBoard.h"

namespace rivetta::NXMatch3 {
namespace {

TEST(LevelDefinition, PadsAndRenumbersItsCellsButNeverDropsOne) {
  LevelDefinition level = DrawLevel({"R G B", "R G B", "R G B"});
  level.size.width = 4;
  // With width 4 this cell has index 2 * 4 + 3 = 11, while the list still has 9.
  EXPECT_EQ(level.GetSlot({3, 2}), nullptr) << "beyond the list";
  level.EnsureSizeAndInit();
  EXPECT_EQ(level.slots[3].position, (IntVector2{3, 0}));
  EXPECT_EQ(level.GetSlot({3, 2})->slotType, SlotType::Empty);
  EXPECT_EQ(level.GetSlot({4, 0}), nullptr);

  level.size = {2, 2};
  level.EnsureSizeAndInit();
  EXPECT_EQ(level.slots.size(), 12u);
}

TEST(LevelDefinition, PairsPortalsByIndex) {
  const LevelDefinition level = DrawLevel({"?+out0 ?+in1 ?+in0 ?+out2"});
  const auto portals = level.GetAllPortals();
  ASSERT_EQ(portals.size(), 3u);
  EXPECT_EQ(portals[0].entranceSlot, &level.slots[2]);
  EXPECT_EQ(portals[0].exitSlot, &level.slots[0]);
  EXPECT_FALSE(portals[1].isValid() || portals[2].isValid());
  EXPECT_EQ(level.firstFreePortalEntranceIndex(), 2);
  // Exits 0 and 2 are taken and 1 is free, yet the answer is 3: one past the highest in use, with
  // gaps left unfilled.
  EXPECT_EQ(level.firstFreePortalExitIndex(), 3);
}

TEST(LevelDefinition, JoinsBeltCellsIntoRunsAndBelts) {
  const ConveyorBelts belts = DrawLevel({"belt> beltv _ belt> belt> beltv",  //
                                         "belt^ belt< _ _     _     beltv"})
                                  .GetConveyorBelts();
  ASSERT_EQ(belts.conveyorBeltList.size(), 2u);
  const ConveyorBelt &loop = belts.conveyorBeltList[0], &open = belts.conveyorBeltList[1];
  EXPECT_TRUE(loop.isLoop);
  // A segment is a straight run. The loop turns at each of its four cells, which makes four; the
  // open belt goes two cells right, then two down.
  EXPECT_EQ(loop.segmentList.size(), 4u);
  EXPECT_FALSE(open.isLoop);
  EXPECT_EQ(open.segmentList.size(), 2u);
  EXPECT_EQ(open.firstPosition(), (IntVector2{3, 1}));
  EXPECT_EQ(open.lastPosition(), (IntVector2{5, 0}));
}

TEST(LevelDefinition, LeavesOutABeltThatFeedsIntoALoop) {
  LogWatch log;
  log.ExpectError("CONVEYOR LIST HAS MULTIPLE ENTRIES");
  const ConveyorBelts belts = DrawLevel({"belt> beltv belt<", "belt^ belt< _"}).GetConveyorBelts();
  EXPECT_TRUE(belts.IsPartOfConveyor({0, 0}));
  // Cell (1, 1) is fed by both (0, 1) and (2, 1). The loop is kept and the feeder outside it is
  // dropped.
  EXPECT_FALSE(belts.IsPartOfConveyor({2, 1}));
}

TEST(LevelDefinition, CutsBuriedElementsIntoCellsThatCoverTheSameGround) {
  using enum BurriedElement::Orientation;
  for (const auto& [orientation, corner] : {std::pair{Vertical, IntVector2{4, 4}}, {Horizontal, {3, 3}}}) {
    LevelDefinition level;
    level.burriedElements.elements = {{{2, 5}, {3, 2}, orientation}};
    const BurriedElement whole = level.burriedElements.elements[0];
    // (2, 5) is the top left cell, and the size runs right and down. Vertical keeps 3 by 2, so the
    // corner is (4, 4); horizontal swaps it to 2 by 3, giving (3, 3).
    EXPECT_EQ(whole.oppositeCornerPosition(), corner);

    level.ExchangeBurriedElementsForSmallOnes();
    EXPECT_EQ(level.burriedElements.elements.size(), 6u);
    EXPECT_EQ(level.CountChips(ChipType::BurriedElement), 6);
    level.EnsureSizeAndInit();
    for (const SlotDefinition& slot : level.slots) {
      EXPECT_EQ(level.burriedElements.HasElementsUnderPosition(slot.position),
                whole.ContainsPosition(slot.position));
    }
  }
}

}  // namespace
}  // namespace rivetta::NXMatch3
