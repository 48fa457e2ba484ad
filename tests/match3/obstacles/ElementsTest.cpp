/*
 * Checks the elements that have rules of their own: buried pictures and slates, monsters, hats,
 * pots, carpets, extra falling pickups and cell lights. Each test draws a small board, strikes it
 * with a swap, a tap or Hit, and reads the goal counter or the component on the cell. Where timing
 * matters, the tests step the game or call a slot directly, so that they see the state before
 * everything has settled.
 */
#include <gtest/gtest.h>

#include "match3/model/obstacles/buried/BurriedElements.h"
#include "match3/model/obstacles/buried/SlotColorSlate.h"
#include "match3/model/obstacles/hats/MagicHatBomb.h"
#include "match3/model/obstacles/lights/LightSlotComponent.h"
#include "match3/model/obstacles/monsters/MonsterElements.h"
#include "match3/model/obstacles/spreading/GrowingElementChip.h"
#include "support/Weightless.h"

namespace rivetta::NXMatch3 {

namespace {

int Flowers(const TestBoard& board) {
  return static_cast<int>(std::ranges::count_if(board.board().sortedSlotsUpdateList, [](const Slot* slot) {
    return slot->chip() && slot->chip()->hasGrowingElement;
  }));
}

std::string Carpet(const TestBoard& board, int y) {
  std::string row;
  for (int x = 0; x < board.board().size.x; ++x) row += board.SlotAt({x, y}).hasCarpet() ? '=' : '.';
  return row;
}

TEST(BuriedPicture, IsDugOutWhenItsLastCoverIsGone) {
  LevelDefinition level = Weightless({"slate2 #",
                                      "slate  _"});
  level.burriedElements.elements = {{.position = {0, 1}, .size = {2, 2}}};
  TestBoard board{level, {.goals = {Collect(ChipType::BurriedElement), Collect(ChipType::PickupGrass)}}};
  // One hit clears the single slate and two clear the double one, which finishes the slate goal.
  // The picture still waits for the box over its last cell.
  for (const IntVector2 cell : {IntVector2{0, 0}, {0, 1}, {0, 1}}) board.Hit(cell);
  EXPECT_EQ(board.Remaining(0), 1);
  EXPECT_EQ(board.Remaining(1), 0);
  board.Hit({1, 1});
  EXPECT_TRUE(board.isWon());
}

TEST(BuriedPictures, UncoveredInOneStepAreAllCollected) {
  TestBoard board{Weightless({"#+buried * #+buried",
                              ".        #+buried ."}),
                  {.goals = {Collect(ChipType::BurriedElement)}}};
  board.game().TapOnSlot({1, 1});
  board.StepUntil([&] { return board.Count('#') == 0; });
  // Checked in the very step in which the last box goes, so removing one picture must not make the
  // board skip another.
  EXPECT_TRUE(board.board().burriedElements.elementPieces.empty());
  board.Settle();
  EXPECT_TRUE(board.isWon());
}

TEST(Slate, WearsUnderAMatchAndBreaksAtOnceWithNothingBeneath) {
  TestBoard board{Weightless({"R+slate3+buried R+slate3 G",
                              "Y+slate2        B        R"})};
  board.Swap({2, 0}, {2, 1});
  // With a picture beneath, a slate loses one layer to the match, 3 to 2. With nothing beneath,
  // all three go at once. The slate in the lower row lies outside the match and keeps both.
  EXPECT_EQ(board.LevelOf<SlotColorSlate>({0, 1}), 2);
  EXPECT_EQ(board.LevelOf<SlotColorSlate>({1, 1}), 0);
  EXPECT_EQ(board.LevelOf<SlotColorSlate>({0, 0}), 2);
}

TEST(Monster, EatsItsColourInTurnAndFreesItsCellsWhenFull) {
  TestBoard board{Weightless({"R+.+monster2 R+.+monster3 G+.+monster1 . .",
                              "-            R            R            B R"}),
                  {.goals = {Collect(ChipType::MonsterBlocker, 0, ItemColor::Red)}}};
  EXPECT_EQ(board.Remaining(), 2);
  board.Tap({0, 0});
  EXPECT_EQ(board.Picture().front(), ". X X . .");
  // The rocket clears three reds. The first monster needs two and leaves, so the third goes to the
  // next one, which then has 1 of 3. The green monster is not part of the goal.
  EXPECT_EQ(board.board().monsterElements.pieces[1].collectedCount, 1);
  EXPECT_EQ(board.Remaining(), 1);
}

TEST(Monster, IsNotHurtByPowerups) {
  TestBoard board{Weightless({"* R+.+monster1"})};
  board.Tap({0, 0});
  EXPECT_EQ(board.Picture(), Rows{". X"});
}

TEST(BunnyHat, GivesABunnyForEachMatchBesideItAndEachHit) {
  TestBoard board{Weightless({"- hat Y",
                              "R R   G",
                              "Y G   R"}),
                  {.goals = {Collect(ChipType::BunnyChip, 5)}}};
  board.Swap({2, 0}, {2, 1});
  EXPECT_EQ(board.Remaining(), 4);
  board.Tap({0, 2});
  EXPECT_EQ(board.Remaining(), 3);
  // The bunnies count as collected straight away and none is left standing on the board.
  EXPECT_EQ(board.Count('b'), 0);
}

TEST(PowerupHat, ThrowsItsPowerupsOntoChipsAndLeavesAfterTheLast) {
  for (const auto& [hat, powerups] : {std::pair{"hatbomb2", "*"}, {"hatrocket2", "-|"}}) {
    TestBoard board{Weightless({std::string(hat) + " _ R G B Y"})};
    for (int launch = 1; launch <= 2; ++launch) {
      ASSERT_NE(board.Find<MagicHatBomb>({0, 0}), nullptr);
      board.Hit({0, 0});
      board.Wait(2);
      int placed = 0;
      // A rocket may land in either direction, so both of its signs are counted.
      for (const char powerup : std::string_view(powerups)) placed += board.Count(powerup);
      EXPECT_EQ(placed, launch) << hat;
    }
    EXPECT_EQ(board.Find<MagicHatBomb>({0, 0}), nullptr);
  }
}

TEST(PowerupHat, FiresOnceForHitsThatComeTogether) {
  TestBoard board{Weightless({"hatmissile _ # # #"}), {.goals = {Collect(ChipType::Box)}}};
  // The slot is called directly so that no time passes between the hits. Three hits before the
  // game advances fire a single missile, which leaves two of the three boxes.
  for (int hit = 0; hit < 3; ++hit) board.SlotAt({0, 0}).OnDestroySlot(std::make_shared<SlotDestroyParams>());
  board.Settle();
  EXPECT_EQ(board.Remaining(), 2);
  EXPECT_NE(board.Find<MagicHatBomb>({0, 0}), nullptr);
}

TEST(Pot, SendsThreeFlowersOnEveryThirdHit) {
  TestBoard board{Weightless({"P+pot R _ G _ B _ Y"}),
                  {.goals = {Collect(ChipType::GrowingElementPiece, 5, ItemColor::Purple)}}};
  board.Hit({0, 0});
  board.Hit({0, 0});
  EXPECT_EQ(Flowers(board), 0);
  board.Hit({0, 0});
  // The third hit sends the flowers and sets the pot back to level 0. The chips that receive them
  // turn purple, the colour of the pot.
  EXPECT_EQ(Flowers(board), 3);
  EXPECT_EQ(board.Count('P'), 3);
  EXPECT_EQ(board.Find<GrowingElementChip>({0, 0})->currentLevel, 0);

  // Which three of the four chips were chosen is left open, so all are hit. Three flowers count
  // and the goal goes from 5 to 2.
  for (const int x : {1, 3, 5, 7}) board.Hit({x, 0});
  EXPECT_EQ(board.Remaining(), 2);
}

TEST(Pot, WithNoChipsLeftPlantsInEmptyCells) {
  TestBoard board{Weightless({"pot . #"})};
  for (int hit = 0; hit < 3; ++hit) board.Hit({0, 0});
  // The box is no place for a flower, so just one of the three finds a cell.
  EXPECT_EQ(Flowers(board), 1);
}

TEST(Pot, NeverPlantsAChipWithoutAColour) {
  for (ItemColor potColor : {ItemColor::Unknown, ItemColor::RandomColor}) {
    LevelDefinition level = Weightless({"pot . #"});
    level.slots[0].itemColor = potColor;
    // The general settings offer only an uncoloured bunny, so neither the pot nor this list can
    // supply a usable colour, and an ordinary one must still be found.
    level.generationSettings = {{{ChipType::BunnyChip, ItemColor::Uncolored, 1}}};
    TestBoard board{level};
    for (int hit = 0; hit < 3; ++hit) board.Hit({0, 0});
    ASSERT_TRUE(board.ChipAt({1, 0}));
    EXPECT_TRUE(IsOrdinaryColor(board.ChipAt({1, 0})->itemColor));
  }
}

TEST(Carpet, SpreadsUnderAMatchThatTouchesIt) {
  TestBoard board{Weightless({"R+carpet R G",
                              "G        G R"}),
                  {.goals = {Collect(ChipType::Carpet)}}};
  // Six cells with one covered leave 5. The match covers the other two in its row, which leaves 3.
  EXPECT_EQ(board.Remaining(), 5);
  board.Swap({2, 0}, {2, 1});
  EXPECT_EQ(Carpet(board, 1), "===");
  EXPECT_EQ(Carpet(board, 0), "...");
  EXPECT_EQ(board.Remaining(), 3);
}

TEST(Carpet, IsCarriedOnByARocketButNotUnderABlocker) {
  TestBoard board{Weightless({"B G # R+carpet Y - B"})};
  board.Tap({5, 0});
  // The rocket picks the carpet up at x = 3 and lays it on x = 1 and 0, passing over the box. Y at
  // x = 4 comes before the carpet on its way and stays bare.
  EXPECT_EQ(Carpet(board, 0), "==.=...");
}

TEST(ExtraFallingPickup, ReplacesACollectedOneWhenItsMoveHasCome) {
  LevelDefinition level = DrawLevel({"ginger+exit _ .+gen _ |"});
  level.extraFallingElements.fallingElementsList = {{.minMovesBeforeActive = 1}, {}};
  TestBoard board{level};
  ExtraFallingChips& extras = board.game().extraFallingChips;
  const Slot* generator = &board.SlotAt({2, 0});
  board.Settle();
  EXPECT_EQ(extras.PickedUpChipsForTag(0), 1);
  // One pickup has been collected, but the first entry needs one move to have been made.
  EXPECT_FALSE(extras.ShouldGenerateExtraFallingChip(generator));

  board.Tap({4, 0});
  EXPECT_TRUE(extras.ShouldGenerateExtraFallingChip(generator));
  extras.OnExtraFallingChipGenerated(generator);
  // One replacement answers one collected pickup, even though the list has a second entry.
  EXPECT_FALSE(extras.ShouldGenerateExtraFallingChip(generator));
}

TEST(CellLight, AddsUpFlashesAndPermanentLights) {
  TestBoard board{"R"};
  LightSlotComponent& light = *board.SlotAt({0, 0}).light();
  const auto held = std::make_shared<LightSlotComponent::PermanentLight>();
  held->currentIntensity = 0.25f;
  light.AddLight(held);
  light.AddLight(held);
  light.AddLight(1);
  light.AddIntensityChange(IntensityChange{}.IntensityRange(2, 2).Delay(2).Duration(1));
  // The held light counts once although it was added twice: 0.25 + 1. The change of 2 is still in
  // its delay.
  EXPECT_FLOAT_EQ(light.intensity(), 1.25f);

  board.Wait(2.5f);
  // The flash of 1 has died away and the delayed change is running, 0.25 + 2. It ends 3 s after it
  // was added, so removing the held light then leaves 0.
  EXPECT_FLOAT_EQ(light.intensity(), 2.25f);
  board.Wait(1);
  light.RemoveLight(held.get());
  EXPECT_FLOAT_EQ(light.intensity(), 0);
}

}  // namespace

}  // namespace rivetta::NXMatch3
