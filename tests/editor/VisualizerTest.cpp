/*
 * Runs levels with the automatic player, singly and in batches, and checks the buttons, the
 * progress text and the final tally of runs by their number of moves. The tests wait on the view's
 * resultString or on lines in the log, since a run takes many frames. A level that could never end
 * must be refused before a run begins, here and in the editor's play test alike. The last two
 * tests check the tally alone and the tools that reshape a level.
 */
#include <gmock/gmock.h>

#include <functional>
#include <sstream>

#include "app/dialogs/Dialog.h"
#include "editor/EditorJourney.h"
#include "editor/autoplay/LevelEditorVisualizer.h"
#include "match3/model/level/LevelDB.h"
#include "match3/model/level/LevelFile.h"
#include "match3/view/screen/GameScreen.h"

namespace rivetta::NXMatch3 {
namespace {

TEST(Visualizer, PlaysAndStopsALevelAndCountsABatchByItsMoves) {
  EditorJourney game;
  auto& view = game.Open<LevelEditorVisualizer>();
  game.Tap("TogglePlay");
  game.StepSeconds(2);
  EXPECT_EQ(game.TextOf("TogglePlay"), "Stop Game");
  game.Screenshot("visualiser-run");
  game.Tap("TogglePlay");
  EXPECT_EQ(game.TextOf("TogglePlay"), "Play Game");

  game.Tap("StartBatch");
  // One run of ten has ended, hence 10%.
  game.WaitUntil("the first run ends", [&] { return view.resultString == "COMPLETE: 10%"; });
  game.WaitUntil("the next run shows the progress", [&] {
    return game.IsShown("GameScreen") && game.TextOf("VisualizerButtons/Progress").starts_with("COMPLETE: ");
  });
  game.Screenshot("visualiser-batch");
  // Ten runs follow one another, so the wait is allowed ten times the usual patience.
  game.WaitUntil(
      "the batch ends", [&] { return game.log.Count("DURATION ") == 1; }, 10 * Journey::patience);
  EXPECT_THAT(game.log.lines, testing::Contains(testing::MatchesRegex(".*DURATION [0-9.e-]+sec")));
  EXPECT_EQ(view.lastResult.gameResults.size(), 10u);
  EXPECT_THAT(view.resultString, testing::MatchesRegex("([0-9]+,[0-9]+\n)+"));
  std::istringstream lines(view.resultString);
  int previousMoves = 0, runs = 0;
  // Reads lines such as "29,1": ignore() skips the comma, and the loop's last clause adds the
  // count to the runs. Moves must rise strictly, so no number of moves has two lines.
  for (int moves = 0, count = 0; lines >> moves && lines.ignore() >> count; runs += count) {
    EXPECT_GT(moves, previousMoves);
    previousMoves = moves;
  }
  EXPECT_EQ(runs, 10);
  EXPECT_TRUE(NavigationManager::instance()->IsCurrentScreen(&view));
  game.Step(2);
  game.Screenshot("visualiser");
}

TEST(Visualizer, ARunThatWasLeftIsNotCounted) {
  EditorJourney game;
  auto& view = game.Open<LevelEditorVisualizer>();
  view.repeatTimes = 1;
  view.humanVisibleDebug = true;
  game.Tap("StartBatch");
  // With the debug option on, this line is logged as an error. It has to be expected beforehand,
  // and it also serves as the sign that the run is under way.
  game.log.ExpectError("DEBUG END");
  game.WaitUntil("the first decision", [&] { return game.log.Count("DEBUG END") > 0; });
  NavigationManager::Find<GameScreen>()->ButtonCallback_OnExitButtonPressed();
  // The question is answered only if it appears, as leaving does not have to ask.
  if (game.IsShown("ExitGameConfirmDialog")) game.Tap("ExitGameConfirmDialog/Quit");
  game.WaitUntil("the batch ends", [&] { return game.log.Count("DURATION ") == 1; });
  ASSERT_EQ(view.lastResult.gameResults.size(), 1u);
  // The abandoned run has its entry in gameResults, but adds no line to the tally.
  EXPECT_EQ(view.resultString, "");
}

TEST(Visualizer, ItsRunButtonsGiveWayToADialogOverTheRun) {
  EditorJourney game;
  game.Open<LevelEditorVisualizer>();
  game.Tap("TogglePlay");
  Dialog::instance()->Show("Wait", "OK");
  game.Step(2);
  EXPECT_FALSE(game.IsShown("TogglePlay"));
  game.Tap("Dialog/Ok");
  // With the dialog gone the button can be tapped again, and it stops the run that was going on
  // beneath.
  game.Tap("TogglePlay");
  EXPECT_FALSE(game.IsShown("GameScreen"));
}

// The automatic player would play on for ever, so neither the play test nor the batch starts.
TEST(Visualizer, AndThePlayTestShowWhyALevelCouldNeverEnd) {
  // The first case leaves the board without playing space; the second asks for a colour that three
  // kinds of chips do not include.
  const std::pair<std::function<void(LevelDefinition&)>, std::string> cases[] = {
      {[](LevelDefinition& level) { std::ranges::fill(level.slots, SlotDefinition{}); },
       "never: slots: no cell is playing space"},
      {[](LevelDefinition& level) {
         level.numChips = 3;
         level.goals.goals = {{.itemColor = ItemColor::Orange, .collectCount = 10}};
       },
       "never: goals.goals[0].itemColor: the level never makes Orange chips"},
  };
  for (const auto& [spoil, line] : cases) {
    // A new game for each case, so that the count of log lines at the end starts from nothing.
    EditorJourney game;
    LevelDefinition level = ParseLevel(R"({"name": "never", "board": [". . .", ". . .", ". . ."]})", "never");
    spoil(level);
    game.log.ExpectError(line);

    auto& view = game.Open<LevelEditorVisualizer>();
    *view.level() = level;
    for (const char* button : {"StartBatch", "TogglePlay"}) {
      game.Tap(button);
      EXPECT_THAT(game.TextOf("MessageDialog/Text"), testing::StartsWith(line)) << button;
      game.Choose("MessageDialog", "OK");
    }
    game.Tap("LevelEditorVisualizer/Back");

    game.Open<InGameLevelEditorScreen>().state = {level};
    game.editor().ShowLevel();
    game.Tap("Bar/Play");
    EXPECT_THAT(game.TextOf("MessageDialog/Text"), testing::StartsWith(line));
    game.Choose("MessageDialog", "OK");
    EXPECT_FALSE(game.IsShown("GameScreen"));
    // One line for each refusal: the batch, the single run and the editor's play test.
    EXPECT_EQ(game.log.Count(line), 3);
  }
}

TEST(Visualizer, SummaryAscendsByMoves) {
  GameResults results;
  // Out of order and with 31 twice, so both the sorting and the merging show in the result.
  for (const int moves : {31, 29, 100, 31})
    results.gameResults.push_back({.numberOfMoves = moves, .isComplete = true});
  EXPECT_EQ(results.Summary(), "29,1\n31,2\n100,1\n");
}

TEST(Visualizer, GrowsTrimsColoursAndStacksSetups) {
  EditorJourney game;
  auto& view = game.Open<LevelEditorVisualizer>();
  LevelDefinition& level = *view.level() = ParseLevel(R"({
    "board": [". . . .", ". . . .", ". . . ."],
    "legend": {"top": {"generatorSettings": {"isGeneratorOn": true}}},
    "monsterElements": {"elements": [{"position": [2, 1], "size": [2, 2], "numberToCollect": 5}]},
    "generatorSetups": [{"position": [1, 2], "chips": [{}]}, {"position": [1, 2]}]})",
                                                      "small");
  // `level` refers to the view's own level, which the buttons change, so the comparison needs a
  // copy.
  const LevelDefinition small = level;

  game.Tap("Grow");
  // Grow adds a ring of one cell: 4 by 3 becomes 6 by 5, and the monster at (2, 1) moves to (3, 2)
  // to keep its place. Trim has to undo this exactly.
  EXPECT_EQ(level.size, (LevelDefinition::Size{6, 5}));
  EXPECT_EQ(level.monsterElements.elements[0].position, (IntVector2{3, 2}));
  game.Tap("Trim");
  EXPECT_EQ(level, small);
  game.Tap("Random colours");
  EXPECT_EQ(level.GetSlot({0, 0})->chipType, ChipType::Chip);
  game.Screenshot("visualiser-setups");

  const Vec3 upper = view.GetStartPositionForGeneratorSetup(1);
  EXPECT_EQ(upper.y - view.GetStartPositionForGeneratorSetup(0).y, 50 + 2 * 64);
  // Start positions are local to innerContainer while the hit test takes a world point, hence the
  // conversion. The point where setup 1 starts must lead back to setup 1.
  EXPECT_EQ(view.GetGeneratorSetupHit(view.innerContainer->TransformPoint(upper)),
            (LevelEditorVisualizer::GeneratorSetupHit{true, 1, 0}));
}

}  // namespace
}  // namespace rivetta::NXMatch3
