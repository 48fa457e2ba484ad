/*
 * Plays a batch as a coroutine that starts one game, then waits frame by frame until the
 * completion callback has appended a result for it. The results vector is thus both the record and
 * the signal to go on. The arguments are set before the routine is created, Update steps it, and
 * the end of the batch moves the results to the visualiser.
 */
#include "editor/autoplay/TestExecutor.h"

#include <fmt/core.h>

#include <map>

#include "app/navigation/NavigationManager.h"
#include "editor/autoplay/LevelEditorVisualizer.h"
#include "engine/core/Log.h"
#include "engine/platform/DateTime.h"
#include "match3/game/Match3Game.h"
#include "match3/game/StageState.h"
#include "match3/model/board/Match3Board.h"

namespace rivetta::NXMatch3 {

std::string GameResults::Summary() const {
  std::map<int, int> countGamesPerMoves;
  for (const GameResult& run : gameResults) {
    if (run.isComplete) ++countGamesPerMoves[run.numberOfMoves];
  }
  std::string summary;
  for (const auto& [moveCount, count] : countGamesPerMoves)
    summary += fmt::format("{},{}\n", moveCount, count);
  return summary;
}

void TestExecutor::StartTesting(ExecuteArguments batch) {
  arguments = batch;
  results = {.levelName = batch.visualizer->levelName(), .repeats = batch.repeatTimes};
  executionEnum = DoExecute();
}

void TestExecutor::StopTesting() {
  Clear();
  // Replacing the routine abandons its wait, so no further run is started and no summary is
  // written.
  executionEnum = {};
}

Routine TestExecutor::DoExecute() {
  LevelEditorVisualizer& visualizer = *arguments.visualizer;
  const DateTime start = DateTime::Now();
  for (int run = 0; run < arguments.repeatTimes; ++run) {
    // Run 0 waits while there are 0 results and run 1 while there is at most 1, so each start
    // needs one more callback.
    visualizer.PlayGame(NextRun());
    while (std::ssize(results.gameResults) <= run) co_await nextFrame;
  }
  visualizer.StopGame();

  visualizer.resultString = results.Summary();
  log::Info("DURATION {}sec", TotalSeconds(DateTime::Now() - start));
  log::Info("{}", visualizer.resultString);
  // The exchange leaves the results empty, which also turns hasBatchProgress off.
  visualizer.lastResult = std::exchange(results, {});
}

Match3GameParams TestExecutor::NextRun() {
  const LevelEditorVisualizer& visualizer = *arguments.visualizer;
  const bool isWatched = visualizer.humanVisibleDebug;
  const int seedFromClock = static_cast<std::int32_t>(DateTime::Now().ticks) % 1000;
  // The view's settings are read anew for each run, so a change during a batch affects the next
  // run; the number of runs stays as it was at the start.
  return {.level = *visualizer.level(),
          .listener = this,
          .iterations = isWatched ? 1 : visualizer.stepsPerFrame,
          .timeScale = isWatched ? 1 : Match3GameParams::fastTimeScale,
          .isAIPlayer = true,
          .isAIDebug = isWatched,
          .isHudDissabled = !isWatched && visualizer.isHudDissabled,
          .disableParticles = true,
          .setRandomSeed = true,
          .randomSeed = visualizer.setRandomSeed ? visualizer.randomSeed : seedFromClock};
}

void TestExecutor::OnGameComplete(const GameCompleteParams& params) {
  // Recorded before the check for navigation, because the waiting routine goes on only when this
  // vector grows.
  GameResults::GameResult& run = results.gameResults.emplace_back();
  run.isComplete = params.isWin;
  run.numberOfMoves = params.stageState->userMovesCount();
  if (const Match3Game* game = params.game) {
    run.randomSeed = game->initParams->randomSeed;
    run.gameStats = game->board->gameStats;
  }

  NavigationManager* navigation = NavigationManager::instance();
  if (!navigation) return;
  navigation->Pop();
  const float share =
      static_cast<float>(results.gameResults.size()) / static_cast<float>(arguments.repeatTimes);
  // After 1 of 3 runs this reads 33%; the summary replaces it at the end of the batch.
  arguments.visualizer->resultString = fmt::format("COMPLETE: {}%", RoundToInt(share * 100));
}

}  // namespace rivetta::NXMatch3
