/*
 * Works the level editor mainly by taps on its tools, edges, goals and dialogs, and compares the
 * level and its undo history with what those taps should have made. EditPlainBoard gives most
 * tests a known board whose top row has generators. A tool stays chosen after use, so a later tap
 * on a cell applies it again. The long random test calls the editor's callbacks directly and holds
 * it to one rule: a changed level is recorded once, and an unchanged one not at all.
 */
#include <gmock/gmock.h>

#include <set>

#include "editor/EditorJourney.h"
#include "editor/SavedLevel.h"
#include "editor/tools/GenericLevelEditorTool.h"
#include "engine/core/Random.h"
#include "match3/view/screen/GameScreen.h"
#include "support/RoomJourney.h"

namespace rivetta::NXMatch3 {
namespace {

using testing::ElementsAre;

TEST(Editor, AndTheVisualiserAreReachedAndLeftThroughTheDeveloperSettings) {
  // Starts as a player would, in the room, instead of with EditorJourney, because the way in
  // through the settings is what is tested.
  RoomJourney game({.isDeveloperMode = true});
  game.ArriveOwning({"sofa"});
  game.Tap("DecorateRoomScreen/Settings");

  game.Tap("SettingsScreen/Editor");
  game.WaitFor("InGameLevelEditorScreen/Board/Cell");
  EXPECT_FALSE(game.IsShown("Undo/Count")) << "the tap that opened it painted";
  game.Tap("InGameLevelEditorScreen/Back");

  game.Tap("SettingsScreen/Visualiser");
  game.WaitFor("LevelEditorVisualizer/Board/Cell");
  EXPECT_EQ(game.TextOf("TogglePlay"), "Play Game");
  game.Tap("LevelEditorVisualizer/Back");
  game.WaitFor("SettingsScreen");
  EXPECT_FALSE(game.IsShown("TogglePlay"));
}

TEST(Editor, PaintsResizesUndoesSetsGoalsAndPlayTests) {
  EditorJourney game;
  game.Open<InGameLevelEditorScreen>();
  const LevelDefinition opened = game.level();

  game.Tap("Tools/Box 2");
  game.Drag(game.Cell({1, 1}), game.Cell({3, 1}));
  // The drag crosses three cells, and each is an undo step of its own.
  EXPECT_EQ(game.TextOf("Undo/Count"), "3");
  game.Tap("Edge/Bottom/Add");
  EXPECT_EQ(game.level().size.height, opened.size.height + 1);
  // Rows count from the bottom, so the new bottom row moves the box painted at (2, 1) to (2, 2).
  EXPECT_EQ(game.level().GetSlot({2, 2})->boxLevel, 2);
  game.Screenshot("editor");
  game.Tap("Undo");
  game.Tap("Undo");
  EXPECT_EQ(game.TextOf("Redo/Count"), "2");

  game.Tap("AddGoal");
  for (int i = 0; i < 12; ++i) game.Tap("SelectGoalDialog/More");
  game.Screenshot("editor-goal");
  game.Tap("SelectGoalDialog/Done");
  EXPECT_EQ(game.level().goals.goals.back(), (GoalConfig{.itemColor = ItemColor::Red, .collectCount = 12}));
  // A new edit after an undo discards what could have been redone.
  EXPECT_FALSE(game.IsShown("Redo/Count"));

  game.Tap("Bar/Chips");
  game.Tap("Presets");
  game.Choose("OpenListDialog", "OnlyColors_4");
  game.Screenshot("editor-presets");
  game.Tap("OpenListDialog/Ok");
  game.Tap("LevelSettingsDialog/Mix/Add");
  game.Tap("LevelSettingsDialog/Row/More");
  game.Screenshot("editor-chips");
  game.Tap("LevelSettingsDialog/Ok");
  // The preset brings four rows and Add makes the fifth.
  EXPECT_EQ(game.level().generationSettings.chipSettings.size(), 5u);
  EXPECT_EQ(game.level().generationSettings.chipSettings[0].weight, 21);

  // Copied before the play test, to show that playing leaves the edited level as it was.
  const LevelDefinition edited = game.level();
  game.Tap("Bar/Play");
  game.StepSeconds(3);
  NavigationManager::Find<GameScreen>()->ButtonCallback_OnExitButtonPressed();
  game.WaitFor("InGameLevelEditorScreen/Board");
  EXPECT_EQ(game.level(), edited);
}

TEST(Editor, ChangesAndDeletesAGoalAndRecordsOnlyRealChanges) {
  EditorJourney game;
  game.EditPlainBoard(5, 5);
  game.Tap("Goals/Goal/Select");
  game.Tap("SelectGoalDialog/Done");
  // Closing the goal dialog with nothing changed must not add an undo step.
  EXPECT_TRUE(game.editor().state.undo.empty());

  game.Tap("Goals/Goal/Select");
  // Moves the goal on to the next kind, which here is any colour; its count of 10 stays.
  game.Tap("SelectGoalDialog/Kind");
  game.Tap("SelectGoalDialog/Done");
  const GoalConfig anyColor{.itemColor = ItemColor::AnyColor, .collectCount = 10};
  EXPECT_THAT(game.level().goals.goals, ElementsAre(anyColor));

  game.Tap("Goals/Goal/Delete");
  EXPECT_TRUE(game.level().goals.goals.empty());
  game.Tap("Undo");
  EXPECT_THAT(game.level().goals.goals, ElementsAre(anyColor));
}

TEST(Editor, PaintsTheNewCellWhereTheLastPaintedOneWas) {
  EditorJourney game;
  game.EditPlainBoard(3, 3);
  game.Use("Red chip", {0, 0});
  game.Tap("Edge/Left/Add");
  // After the column is added, (0, 0) is a different cell from the one just painted, though its
  // position is the same. An editor that skipped the last painted position would leave this one
  // blank.
  game.Tap(game.Cell({0, 0}));
  EXPECT_TRUE(game.level().GetSlot({0, 0})->isPlayingSpace());
}

TEST(Editor, EveryRowOfALongMenuCanBeReached) {
  EditorJourney game;
  game.EditPlainBoard(3, 3);
  // Sixteen chips are numbered 0 to 15, so the one added through the menu reads "16 - Red".
  game.level().generatorSetups = {{{0, 2}, std::vector<GeneratorSetup::GeneratorChipSetup>(16)}};
  game.Use("Generator's first chips", {0, 2});
  for (const char* entry : {"Add", "16 - Red"}) game.Choose("MenuDialog", entry);
  game.Screenshot("editor-long-menu");
  // Choose takes the first row with this text, which belongs to chip 0, so the menu has to be
  // reachable from its last entry back to its first.
  game.Choose("MenuDialog", "Purple");
  EXPECT_EQ(game.level().generatorSetups[0].chips[0].itemColor, ItemColor::Purple);
}

TEST(Editor, AnAddedChipRowHasAWeightOfItsOwn) {
  EditorJourney game;
  game.EditPlainBoard(5, 5);
  game.Tap("Bar/Chips");
  game.Tap("Mix/Add");
  game.Tap("Mix/Add");
  // Both rows were added alike. One tap must raise the first alone, which would fail if they
  // shared a weight.
  game.Tap("Mix/Row/More");
  game.Tap("LevelSettingsDialog/Ok");
  EXPECT_THAT(game.level().generationSettings.chipSettings,
              ElementsAre(ChipSetting{.weight = 1}, ChipSetting{}));
}

TEST(Editor, BuildsATutorialStepThatThePlayTestShows) {
  EditorJourney game;
  game.EditPlainBoard(6, 6);
  // Two reds lie at (0, 0) and (1, 0) with a blue next to them at (2, 0) and a red above the blue.
  // Swapping (2, 1) with (2, 0) completes three reds in the bottom row.
  for (const IntVector2 cell : {IntVector2{0, 0}, {1, 0}, {2, 1}}) game.Use("Red chip", cell);
  game.Use("Blue chip", {2, 0});

  game.Use("Tutorial", {2, 1});
  for (const char* entry : {"Add new", "Tutorial0", "Slot To Swipe", "Enabled"})
    game.Choose("MenuDialog", entry);
  game.Step(2);
  game.Screenshot("editor-menu");
  game.Tap("MenuDialog/Done");

  // The step has a slot to swipe but no slot to exchange it with yet, so the play test is refused.
  game.log.ExpectError("it is not next to slotToSwipe");
  game.Tap("Bar/Play");
  game.Choose("MessageDialog", "OK");

  // The tutorial tool is still chosen, so this tap opens its menu for the blue cell.
  game.Tap(game.Cell({2, 0}));
  for (const char* entry : {"Tutorial0", "Exchange Slot", "MatchingSlot"}) game.Choose("MenuDialog", entry);
  game.Tap("MenuDialog/Done");
  EXPECT_THAT(game.level().tutorialMatches, ElementsAre(TutorialMatch{true, {{2, 0}}, {2, 1}, {2, 0}}));

  game.Tap("Bar/Play");
  const GameObject& mask = *NavigationManager::Find<GameScreen>()->parts.tutorialMask;
  game.WaitUntil("the tutorial shows", [&] { return mask.activeInHierarchy(); });
}

TEST(Editor, AsksForAGeneratorsCountAndScriptsItsChips) {
  EditorJourney game;
  game.EditPlainBoard(4, 4);
  game.Tap("Tools/Generator's gingerbread");
  game.Tap("ApplyToAll");
  game.Tap(game.Cell({0, 0}));
  // Neither applying to all nor tapping (0, 0), a cell without a generator, has recorded anything.
  EXPECT_TRUE(game.editor().state.undo.empty());

  game.Tap(game.Cell({0, 3}));
  EXPECT_EQ(game.TextOf("CountChangeDialog/Title"), "Falling Elements to generate");
  for (int i = 0; i < 7; ++i) game.Tap("CountChangeDialog/More");
  game.Screenshot("editor-count");
  game.Tap("CountChangeDialog/Done");
  game.Tap("ApplyToAll");
  for (const SlotDefinition& slot : game.level().slots) {
    // More was tapped seven times, yet the count ends at 5. Applying to all reaches the generators
    // of the top row and passes over the other cells.
    EXPECT_EQ(slot.generatorSettings.maxFallingElementsToGenerate, slot.position.y == 3 ? 5 : 0);
  }

  game.Use("Generator's first chips", {1, 3});
  for (const char* entry : {"Add Generator Setup", "Add", "Add", "0 - Red"}) game.Choose("MenuDialog", entry);
  game.Step(2);
  game.Screenshot("editor-setup-menu");
  // After the tap on "0 - Red", the first row that reads Blue is chip 1's, so chip 0 stays red.
  game.Choose("MenuDialog", "Blue");
  EXPECT_THAT(game.level().generatorSetups,
              ElementsAre(GeneratorSetup{{1, 3}, {{ItemColor::Red}, {ItemColor::Blue}}}));
}

TEST(Editor, KeepsBuriedPicturesCoveredAndNumbersPipes) {
  EditorJourney game;
  game.EditPlainBoard(4, 4);
  game.Use("Buried picture", {1, 1});
  game.Use("Buried picture", {1, 1});
  game.Use("Slate off", {1, 1});
  // Placing the picture twice on one cell keeps a single one. While it lies there its slate cannot
  // be taken off; removing the picture takes the slate with it.
  EXPECT_EQ(game.level().burriedElements.elements.size(), 1u);
  EXPECT_EQ(game.level().GetSlot({1, 1})->colorSlateLevel, 1);
  game.Use("Buried picture off", {1, 1});
  EXPECT_EQ(game.level().GetSlot({1, 1})->colorSlateLevel, 0);

  game.Use("Pipe entrance", {0, 0});
  game.Use("Pipe exit", {2, 2});
  game.Use("Pipe entrance", {2, 2});
  EXPECT_EQ(game.level().GetSlot({2, 2})->portalEntranceIndex, 1);
  // Painting an entrance over an exit replaces it, and the second entrance gets the number 1.
  EXPECT_FALSE(game.level().GetSlot({2, 2})->isPortalExit());
}

TEST(Editor, NeverRemovesTheLastRowOrColumn) {
  EditorJourney game;
  game.EditPlainBoard(1, 1);
  game.Tap("Edge/Top/Remove");
  game.Tap("Edge/Left/Remove");
  EXPECT_EQ(game.level().slots.size(), 1u);
  EXPECT_TRUE(game.editor().state.undo.empty());
}

TEST(Editor, UndoAndRedoPassThroughTheLevelsThatRandomEditsMade) {
  EditorJourney game;
  game.EditPlainBoard(5, 5);
  InGameLevelEditorScreen& editor = game.editor();
  auto tools = editor.toolsContainer->GetComponentsInChildren<GenericLevelEditorTool>();
  std::set<GenericLevelEditorTool::Actions> actions;
  for (const auto* tool : tools) actions.insert(tool->settings.action);
  // Fails when an action gains its first tool or loses its last, so that the change is noticed
  // here.
  EXPECT_EQ(actions.size(), 25u);
  std::erase_if(tools, [](const auto* tool) { return tool->isRequeringPress(); });

  // The fixed seed repeats the same edits in each run, so a failure can be reproduced.
  RandomGenerator dice(7);
  // The distinct levels in the order they arose; the checks below use them as the expected
  // history.
  std::vector levels{game.level()};
  for (int step = 0; step < 400; ++step) {
    const auto [width, height] = game.level().size;
    // With the history emptied, the edit below leaves either no step or exactly one, the level
    // before it.
    editor.state.undo.clear();
    editor.SetActiveTool(*tools[dice.Range(0, static_cast<int>(tools.size()))]);
    switch (dice.Range(0, 12)) {
      case 0: editor.Callback_ApplyToAll(); break;
      // From 5 a column is removed and from 4 one is added, so the width stays at 4 or 5; the
      // height likewise.
      case 1: width < 5 ? editor.Callback_LeftAddColumn() : editor.Callback_RightRemoveColumn(); break;
      case 2: height < 5 ? editor.Callback_TopAddColumn() : editor.Callback_BottomRemoveColumn(); break;
      default: editor.ApplyActiveToolOnPosition({dice.Range(0, width), dice.Range(0, height)});
    }
    if (editor.state.undo.empty()) {
      ASSERT_EQ(game.level(), levels.back());
    } else {
      ASSERT_THAT(editor.state.undo, ElementsAre(levels.back()));
      levels.push_back(game.level());
    }
  }

  // Whatever the editor can make, it can open again.
  const auto file = game.dataFolder / "random.json";
  SavedLevel{levels.back(), levels}.Save(file);
  // The limit is the whole length, so that no step is trimmed before the comparison.
  EXPECT_EQ(SavedLevel::Load(file, levels.size())->undoList, levels);

  editor.state = {levels.front()};
  // Replays the levels as recorded edits, because the history was cleared at each step above.
  for (const LevelDefinition& level : levels | std::views::drop(1)) editor.OnToolChangedSlot(level, {}, true);
  const auto last = levels.end() - 1;
  for (int back = 1; back <= 25; ++back) {
    editor.Callback_OnUndo();
    // The history holds 20 steps: undos 21 to 25 must leave the level where the 20th put it.
    ASSERT_EQ(game.level(), last[-std::min(back, 20)]);
  }
  // Twenty redos lead from 19 levels before the last one up to the last itself.
  for (int back = 19; back >= 0; --back) {
    editor.Callback_Redo();
    ASSERT_EQ(game.level(), last[-back]);
  }
}

}  // namespace
}  // namespace rivetta::NXMatch3
