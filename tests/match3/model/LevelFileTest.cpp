/*
 * Checks the reading and writing of levels from JSON text up to full play. Small levels written
 * inline go through ParseLevel, which either gives a LevelDefinition or throws a DataError that
 * names the file, the field and the reason. The shipped levels, fetched through a HeadlessGame,
 * are then written and read back, matched against the stages that refer to them, and set up on a
 * TestBoard, where goal counts and tutorial swipes are held against the running game. LevelDB is
 * tested with replaced assets, so its fallbacks can be provoked without touching real files.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/platform/AssetPath.h"
#include "engine/platform/FileSystem.h"
#include "match3/model/level/LevelDB.h"
#include "match3/model/level/LevelFile.h"
#include "match3/model/level/Match3StagesDB.h"
#include "support/HeadlessGame.h"
#include "support/TestBoard.h"

namespace rivetta::NXMatch3 {
namespace {

// Returns a copy of the list, so the levels outlive the game that loaded them and a test can build
// its own boards afterwards.
std::vector<LevelDefinition> ShippedLevels() {
  HeadlessGame game;
  return LevelDB::instance()->levels;
}

// Rows are drawn from the top while y counts up from the bottom, so the "_" of the first row is
// cell (0,1). The legend entry "*" lays carpet on the cells, and "top" puts a generator on the
// highest playing cell of a column: (1,1) in the right column, but (0,0) in the left one, because
// the cell above it is no playing space.
TEST(LevelFile, ReadsADrawnBoard) {
  const LevelDefinition level = ParseLevel(R"({
    "board": ["_ R+box",
              ". box"],
    "legend": {"*": {"hasCarpet": true}, "top": {"generatorSettings": {"isGeneratorOn": true}},
               "box": {"boxLevel": 2}}
  })",
                                           "level");
  const LevelDefinition expected = DrawLevel({"_ R+#2+gen+carpet", "?+gen+carpet ?+#2+carpet"});
  // Only playing cells are compared field by field; the fourth cell just has to be outside the
  // playing space.
  for (IntVector2 cell : {IntVector2{0, 0}, {1, 0}, {1, 1}}) {
    EXPECT_EQ(*level.GetSlot(cell), *expected.GetSlot(cell));
  }
  EXPECT_FALSE(level.GetSlot({0, 1})->isPlayingSpace());
}

TEST(LevelFile, NamesFileFieldAndReasonOfWhatCannotBePlayed) {
  // Puts the fields into the legend of a one-cell board. A mistake found while reading the legend
  // is reported under "legend.x", while one found later, in the finished cell, is reported under
  // "slots[0]".
  const auto cell = [](const std::string& fields) {
    return R"({"board": ["x"], "legend": {"x": )" + fields + "}}";
  };
  // Adds top-level fields to a board of two cells in one row, so (2,0) is the first position off
  // its right edge.
  const auto level = [](const std::string& fields) { return R"({"board": [". ."], )" + fields + "}"; };
  // Pairs a level text with the beginning of its error message. Some texts stop at the field name,
  // which leaves the wording of the reason free. The side of 2000000000 multiplied by itself does
  // not fit in 32 bits, so that case also asks that the width is refused as a size and not by way
  // of a cell count. In the colour goals "2 of 3" means that two orange chips are drawn on the
  // board and three are wanted.
  const std::pair<std::string, std::string> cases[] = {
      {R"({"size": {"width": 0}})", "size.width: 0 is not between 1 and 32"},
      {R"({"size": {"width": 2000000000, "height": 2000000000}})", "size.width"},
      {R"({"size": {"width": 2, "height": 2}, "slots": [{}]})", "slots: 1 cells are too few for 2 x 2"},
      {R"({"board": []})", "board: expected 1 to 32 rows"},
      {R"({"board": [". .", "."]})", "board[1]: expected 2 cells"},
      {R"({"board": ["R+x"]})", "board[0]: \"x\" is not in the legend"},
      {level(R"("slots": [])"), "board: a drawn board takes no size or slots"},
      {cell(R"({"boxLevle": 1})"), "legend.x.boxLevle: no such field"},
      {cell(R"({"chipType": 34})"), "legend.x.chipType: 34 is not one of its values"},
      {cell(R"({"chipType": "Chip", "itemColor": "AnyColor"})"), "slots[0].itemColor"},
      {cell(R"({"iceLevel": -1})"), "slots[0].iceLevel"},
      {cell(R"({"conveyorDirection": [1, 1]})"), "slots[0].conveyorDirection"},
      {cell(R"({"generatorSettings": {"slotGeneratorSetupIndex": 0}})"),
       "slots[0].generatorSettings.slotGen"},
      {level(R"("numChips": 1)"), "numChips"},
      {level(R"("generationSettings": {"chipSettings": [{"weight": -1}]})"),
       "generationSettings.chipSettings[0].weight"},
      {level(R"("generationSettings": {"chipSettings": [
           {"itemColor": "Red", "weight": 1}, {"itemColor": "Blue", "weight": 1}, {"itemColor": "Green"}]})"),
       "generationSettings.chipSettings: at least 3 colours"},
      {level(R"("burriedElements": {"elements": [{"size": [1, 3]}]})"),
       "burriedElements.elements[0].size: (2,0) is off"},
      {level(R"("monsterElements": {"elements": [{"size": [1, 1]}]})"),
       "monsterElements.elements[0].numberToCollect"},
      {level(R"("tutorialMatches": [{"isEnabled": true, "exchangeSlot": [2, 0]}])"),
       "tutorialMatches[0].exchangeSlot"},
      {R"({"board": ["_ _", "_ _"]})", "slots: no cell is playing space"},
      {R"({"board": ["hole gap"], "legend": {"hole": {"holeBlocker": true},
           "gap": {"chipType": "EmptyConveyorSpace"}}})",
       "slots: no cell is playing space that can hold a chip"},
      {level(R"("numChips": 3, "goals": {"goals": [{"itemColor": "Red"}, {"itemColor": "Orange", "collectCount": 8}]})"),
       "goals.goals[1].itemColor: the level never makes Orange chips, and 0 of 8 start on the board"},
      {R"({"board": ["O O ."], "numChips": 4, "goals": {"goals": [{"itemColor": "Orange", "collectCount": 3}]}})",
       "goals.goals[0].itemColor: the level never makes Orange chips, and 2 of 3"},
      // What only a cell that generates nothing would make.
      {level(R"("numChips": 3, "goals": {"goals": [{"itemColor": "Orange", "collectCount": 3}]},
           "generatorSlotSettings": [{"chipSettings": [{"itemColor": "Orange"}]}],
           "generatorSetups": [{"position": [0, 0], "chips": [{"itemColor": "Orange"}]}],
           "legend": {"*": {"generatorSettings": {"slotGeneratorSetupIndex": 0}}})"),
       "goals.goals[0].itemColor: the level never makes Orange chips"},
  };
  // The second argument of ParseLevel becomes the prefix of the message. ThrowsMessage needs
  // something it can call, hence the lambda around the parse.
  for (const auto& [text, error] : cases) {
    EXPECT_THAT([&] { ParseLevel(text, "bad.json"); },
                testing::ThrowsMessage<DataError>(testing::StartsWith("bad.json: " + error)));
  }
}

// Each board starts with two orange chips of the three that its goal asks for, under generators.
TEST(LevelFile, TakesColourGoalsThatTheBoardCanMeet) {
  // One level that must be accepted, given as the parts that differ between cases; the loop below
  // joins them into the full text.
  struct Case {
    std::string fields;
    // Goes in straight after "isGeneratorOn": true, so a value that isn't empty has to begin with
    // its own comma.
    std::string generator = "";
    std::string topRow = "O O .";
  };
  // Defines a generator preset that makes orange chips. It has an effect on the goal only when a
  // generator refers to it by index 0, as two of the cases do.
  const std::string preset = R"("generatorSlotSettings": [{"chipSettings": [{"itemColor": "Orange"}]}])";
  // With numChips 3 alone an orange goal is refused in the test above, so the cases that use 3
  // each add one other source: a preset that the generators use, a setup at the top right cell
  // (2,1), or an orange GrowingElement drawn as "pot". The second case lists Orange without a
  // weight, which is enough for the goal, although an unweighted Green above does not count as the
  // third colour.
  const Case cases[] = {
      {R"("numChips": 6)"},
      {R"("generationSettings": {"chipSettings": [{"itemColor": "Red", "weight": 1},
           {"itemColor": "Blue", "weight": 1}, {"itemColor": "Green", "weight": 1}, {"itemColor": "Orange"}]})"},
      {R"("numChips": 3, )" + preset, R"(, "slotGeneratorSetupIndex": 0)"},
      {R"("numChips": 3, "generatorSetups": [{"position": [2, 1], "chips": [{"itemColor": "Orange"}]}])"},
      {R"("numChips": 3)", "", "O O pot"},
      // The board starts in the usual colours when its list has none.
      {R"("generationSettings": {"chipSettings": [{"chipType": "Bomb", "weight": 1}]}, )" + preset,
       R"(, "slotGeneratorSetupIndex": 0)", "R R ."},
  };
  for (const auto& [fields, generator, topRow] : cases) {
    // The colour of the goal follows the first letter of the top row: "R R ." asks for three red
    // chips, the others for three orange ones. In both cases the board starts with two, so one
    // more has to come from somewhere.
    const std::string text = R"({"board": [")" + topRow + R"(", ". . ."], "legend": {"top": {"generatorSettings":
        {"isGeneratorOn": true)" +
                             generator + R"(}}, "pot": {"chipType": "GrowingElement", "itemColor": "Orange"}},
        "goals": {"goals": [{"itemColor": ")" +
                             (topRow[0] == 'R' ? "Red" : "Orange") +
                             R"(", "collectCount": 3}]}, )" + fields + "}";
    // Prints the joined text on failure, since the cases have no names.
    EXPECT_NO_THROW(ParseLevel(text, "good.json")) << text;
  }
  // Goals that the colour check lets pass: a negative count, AnyColor, which any chip can meet,
  // and a kind of chip without a colour. The three boxes are accepted even though the board draws
  // none.
  EXPECT_NO_THROW(ParseLevel(R"({"board": [". ."], "numChips": 3, "goals": {"goals": [
      {"itemColor": "Orange", "collectCount": -1}, {"itemColor": "AnyColor", "collectCount": 30},
      {"chipType": "Box", "collectCount": 3}]}})",
                             "good.json"));
}

// Reading what was written must give an equal level. A field that the writer drops shows up here
// only if some shipped level sets it, so a new field needs a level that uses it or a test of its
// own.
TEST(LevelFile, ReadsBackWhatItWrites) {
  for (const LevelDefinition& level : ShippedLevels()) {
    EXPECT_TRUE(ParseLevel(WriteLevel(level).Dump(), "copy") == level) << level.name;
  }
}

// Of the four listed names "lost" has no file and "../config/Config" is a path and not a plain
// name; both are logged and left out, and the other two still load.
TEST(LevelDB, FallsBackOnTheDefaultAndSkipsWhatItCannotRead) {
  HeadlessGame game{{.replacements = {{"Extra", R"({
      "levels": ["lost", "../config/Config", "002-rockets", "003-crates"],
      "_currentLevelName": "003-crates"})"},
                                      {"Broken", R"({"levels": 3})"}}}};
  // The errors are announced before the first NamedInstance call, as that call is what reads the
  // files and logs them.
  game.log.ExpectError("lost.json");
  game.log.ExpectError("not the name of a file in levels/");
  game.log.ExpectError("Broken");
  const LevelDB* extra = LevelDB::NamedInstance("Extra");
  EXPECT_EQ(extra->levels.size(), 2u);
  // The index counts the levels that were loaded: "003-crates" is fourth in the list but second of
  // the two that remain, hence 1.
  EXPECT_EQ(extra->currentLevelIndex(), 1);
  // Level names are compared with case.
  EXPECT_EQ(extra->Get("003-Crates"), nullptr);
  // A second request gives the same object, so pointers from an earlier one stay usable.
  EXPECT_EQ(LevelDB::NamedInstance("Extra"), extra);
  EXPECT_EQ(LevelDB::NamedInstance("NoSuchDatabase"), LevelDB::instance());

  // Asking twice and finding one log entry shows that the failed load is remembered and not tried
  // again.
  EXPECT_EQ(LevelDB::NamedInstance("Broken"), LevelDB::instance());
  EXPECT_EQ(LevelDB::NamedInstance("Broken"), LevelDB::instance());
  EXPECT_EQ(game.log.Count("Broken"), 1);
}

// Ties stages and files together in both directions: a reference without a level fails in the
// loop, and a file that no stage uses makes the counts at the end differ. Boards are counted per
// reference, so a level used by two stages would count twice.
TEST(ShippedLevels, AreEachPlayedByAStage) {
  HeadlessGame game;
  std::size_t boards = 0;
  for (const auto& stage : Match3StagesDB::instance()->stages) {
    for (const auto& reference : stage.allLevelReferences()) {
      EXPECT_TRUE(reference.level()) << reference.levelName;
      ++boards;
    }
  }
  EXPECT_EQ(boards, FileSystem{}.List(AssetPath("levels")).size());
}

// Every hit on a rock books one towards a rock goal, and a rock takes one hit more than its level, the count
// it brings to the board at the start. Frosted rocks are rocks to the goal too.
int RockHitsOnBoard(const LevelDefinition& level, TestBoard& board) {
  // The counter holds the sum of the rocks' levels, so adding one for every rock, plain or
  // frosted, gives the total of hits.
  const GoalConfig rocks{.chipType = ChipType::RockBlocker};
  return board.game().goals.GetChipTypeCounter(rocks.chipTypeDef()).countAtStart +
         level.CountChips(ChipType::RockBlocker) + level.CountChips(ChipType::SnowRockBlocker);
}

TEST(RockGoals, CountTheHitsOfPlainAndFrostedRocksAlike) {
  const LevelDefinition level = ParseLevel(R"({
    "board": [". . .", "r s2 .", ". . ."],
    "legend": {"r": {"chipType": "RockBlocker"}, "s2": {"chipType": "SnowRockBlocker", "itemLevel": 1}}
  })",
                                           "rocks");
  TestBoard board{level};
  // The plain rock has level 0 and takes 1 hit, the frosted one has level 1 and takes 2. In the
  // sum that is 1 from the counter, plus 1 plain rock, plus 1 frosted rock.
  EXPECT_EQ(RockHitsOnBoard(level, board), 3);
}

// The dialog before a stage shows the counts as the level writes them, or, for a goal of everything there
// is, as it counts its cells, so they must be what the board counts. Nothing makes more rocks, so a rock goal
// above the board's count could never be met, and the automatic player would play on for ever.
TEST(ShippedLevels, HoldAsManyObstaclesAsTheirGoalsAskFor) {
  using enum ChipType;
  for (const LevelDefinition& level : ShippedLevels()) {
    TestBoard board{level};
    for (const GoalConfig& goal : level.goals.goals) {
      SCOPED_TRACE(level.name + ", " + std::string(EnumName(goal.chipType)));
      const auto& counter = board.game().goals.GetChipTypeCounter(goal.chipTypeDef());
      // Such a goal has no written number to compare, so the level's own count of cells is held
      // against the board's counter.
      if (goal.isCollectAllPresentAtStart()) {
        EXPECT_EQ(level.CountChips(goal.chipType), counter.countAtStart);
      } else if (std::ranges::count(std::array{Box, Chain, Carpet, PickupGrass, MonsterBlocker}, goal.chipType)) {
        EXPECT_EQ(goal.collectCount, counter.countAtStart);
      } else if (goal.chipType == RockBlocker) {
        // The counter alone would be too low here, because it lacks the last hit of each rock.
        EXPECT_EQ(goal.collectCount, RockHitsOnBoard(level, board));
      }
    }
  }
}

// A step that shows a match of four or more teaches the powerup it makes.
TEST(ShippedLevels, TeachMovesThatWorkWhateverFallsIn) {
  for (const LevelDefinition& level : ShippedLevels()) {
    // Levels without a tutorial drop out before a board is built. The others are played with five
    // fixed seeds, so that the chips that fall in differ while a failure can still be repeated.
    for (int seed = 1; seed <= 5 && !level.tutorialMatches.empty(); ++seed) {
      TestBoard board{level, {.params = {.setRandomSeed = true, .randomSeed = seed}}};
      Match3Game& game = board.game();
      const auto powerups = [&] {
        // A slot may be null and a slot may be without a chip, so both are tested before the chip
        // is asked.
        return std::ranges::count_if(board.board().slots, [](const Slot* slot) {
          return slot && slot->chip() && slot->chip()->isPowerup();
        });
      };
      for (int step = 0; const TutorialMatch& match : level.tutorialMatches) {
        SCOPED_TRACE(level.name + ", seed " + std::to_string(seed) + ", step " + std::to_string(step));
        // The swipe has to wait for the tutorial step to be shown and for input to be open again;
        // the powerups are counted after this wait and before the swipe.
        board.StepUntil([&] { return game.isTutorialActive() && !game.isUserInteractionSuspended(); });
        const auto powerupsBefore = powerups();
        ASSERT_TRUE(game.TrySwitchSlots(match.slotToSwipe, match.exchangeSlot, true));
        board.StepUntil([&] { return game.isBoardFullySettled(); });
        // Raises step within the check: after the first swipe, traced as step 0, the board must
        // have counted 1 move. An ignored swipe or an extra move therefore ends the test here.
        ASSERT_EQ(board.movesMade(), ++step);
        // A match of three makes no powerup, so there the count is not looked at.
        if (match.matchingSlots.size() >= 4) {
          EXPECT_GT(powerups(), powerupsBefore);
        }
      }
    }
  }
}

}  // namespace
}  // namespace rivetta::NXMatch3
