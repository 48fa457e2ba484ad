/*
 * Checks what a generator cell drops: scripted colours, the roll of a preset, or a weighted draw
 * from the general settings. Levels are drawn as text and their generation data is adjusted before
 * a TestBoard is built from them. Settle then lets the pieces come to rest, and the picture or a
 * single cell shows what was made.
 */
#include <gtest/gtest.h>

#include <map>

#include "match3/model/obstacles/blockers/IceBlocker.h"
#include "support/TestBoard.h"

namespace rivetta::NXMatch3 {
namespace {

using enum ItemColor;

ChipSetting Plain(ItemColor color, float weight = 1) { return {ChipType::Chip, color, weight}; }

// The general settings offer nothing but green and the preset cases never do, so a green chip
// shows that the preset was passed over.
LevelDefinition WithPreset(const GeneratorSlotSettings& preset) {
  LevelDefinition level = DrawLevel({".+gen"});
  level.generationSettings = {{Plain(Green)}};
  level.generatorSlotSettings = {preset};
  level.slots[0].generatorSettings.slotGeneratorSetupIndex = 0;
  return level;
}

TEST(Refill, MakesItsScriptedColoursFirst) {
  LevelDefinition level = DrawLevel({".+gen", ".", ".", "."});
  // Rows count from the bottom, so y = 3 is the top of this column. The first scripted piece falls
  // furthest, and the green on top comes from the general settings once the script has run out.
  level.generatorSetups = {{{0, 3}, {{Red}, {Blue}, {Red}}}};
  level.generationSettings = {{Plain(Green)}};
  TestBoard board{level};
  board.Settle();
  EXPECT_EQ(board.Picture(), (Rows{"G", "R", "B", "R"}));
}

TEST(Refill, MakesWhatItsPresetRolls) {
  // When all weights are 0 the first entry is taken, hence red. A preset with weight -1, or one
  // without chips, gives way to the green chip, and its ice is not applied either.
  const struct {
    GeneratorSlotSettings preset;
    char piece;
    int ice;
  } cases[] = {
      {{.weight = 100, .chipSettings = {{ChipType::Bomb, Red, 1}}}, '*', 0},
      {{.weight = 100, .chipSettings = {{ChipType::BunnyChip, Red, 1}}}, 'b', 0},
      {{.weight = 100, .chipSettings = {{ChipType::RockBlocker, Blue, 1}}}, 'B', 0},
      {{.weight = 100, .chipSettings = {Plain(Red, 0), Plain(Blue, 0)}}, 'R', 0},
      {{.weight = 100, .hasIce = true, .iceLevel = 2, .chipSettings = {Plain(Red)}}, 'R', 2},
      {{.weight = -1, .hasIce = true, .iceLevel = 2, .chipSettings = {Plain(Red)}}, 'G', 0},
      {{.weight = 100}, 'G', 0},
  };
  for (const auto& [preset, piece, ice] : cases) {
    TestBoard board{WithPreset(preset)};
    board.Settle();
    EXPECT_EQ(board.PieceAt({0, 0}), piece);
    EXPECT_EQ(board.LevelOf<IceBlocker>({0, 0}), ice);
  }
}

TEST(Refill, DrawsColoursByWeight) {
  LevelDefinition level = DrawLevel({"."});
  level.generationSettings = {{Plain(Red, 3), Plain(Blue, 0), Plain(Green, 1)}};
  TestBoard board{level};
  std::map<ItemColor, int> counts;
  for (int draw = 0; draw < 4000; ++draw) ++counts[board.board().RandomColor()];
  // Weights 3 and 1 give red three quarters of 4000 draws. The standard deviation is about 27, so
  // a margin of 120 leaves room for chance.
  EXPECT_NEAR(counts[Red], 3000, 120);
  EXPECT_EQ(counts[Blue], 0);
}

TEST(Refill, AvoidsTheColoursBelowAndBesideTheGenerator) {
  LevelDefinition level = DrawLevel({"G .+gen B", "P R O"});
  // Green, blue and red already stand beside or below the generator, so yellow is the one colour
  // of the four left to it, whatever the seed.
  level.numChips = 4;
  level.isPreventingGeneratorChipMatching = true;
  for (int seed = 1; seed <= 8; ++seed) {
    TestBoard board{level, {.params = {.setRandomSeed = true, .randomSeed = seed}}};
    board.Settle();
    EXPECT_EQ(board.PieceAt({1, 1}), 'Y');
  }
}

TEST(Refill, NeverGivesAChipTheColourOfABunny) {
  LevelDefinition level = WithPreset({.weight = 100, .chipSettings = {Plain(Red)}});
  level.generationSettings = {{{ChipType::BunnyChip, Uncolored, 1}}};
  level.isPreventingGeneratorChipMatching = true;
  TestBoard board{level};
  board.Settle();
  EXPECT_EQ(board.ChipAt({0, 0})->itemColor, Red);
}

TEST(Refill, SettlesUnderAGeneratorWithoutGravity) {
  TestBoard board{".+gen+fall"};
  board.Settle();
  ASSERT_TRUE(board.ChipAt({0, 0}));
  EXPECT_FALSE(board.SlotAt({0, 0}).isMoving());
}

TEST(Refill, ReleasesAnExtraFallingPickupLastIntoItsColumn) {
  LevelDefinition level = DrawLevel({".+gen _ _", "R _ _", "G _ ginger+exit"});
  level.GetSlot({0, 2})->generatorSettings.maxFallingElementsToGenerate = 1;
  // The drawn pickup leaves through its exit, while the extra one ends on top of R and G, so one
  // of the two is still to be collected.
  level.extraFallingElements.fallingElementsList = {{}};
  TestBoard board{level, {.goals = {Collect(ChipType::FallingGingerbreadMan)}}};
  board.Settle();
  EXPECT_EQ(board.PieceAt({0, 2}), 'g');
  EXPECT_EQ(board.Remaining(), 1);
}

}  // namespace
}  // namespace rivetta::NXMatch3
