// Measures how hard a level is: the automatic player plays it again and again on the level screen, and the
// runs are counted by the moves that they needed. It never loses, since it is granted more moves when it runs
// out; there is no time-out.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "match3/game/Match3GameListener.h"
#include "match3/model/board/GameStats.h"

namespace rivetta::NXMatch3 {

class LevelEditorVisualizer;
struct Match3GameParams;

struct GameResults {
  struct GameResult {
    int randomSeed = 0;
    int numberOfMoves = 0;
    bool isComplete = false;  // false for a run that was left through the exit button
    GameStats gameStats;
  };

  std::string levelName;
  int repeats = 0;
  std::vector<GameResult> gameResults;

  // One line "moves,runs" for each number of moves that a complete run needed, ascending.
  std::string Summary() const;
};

class TestExecutor : public Match3GameListener {
 public:
  struct ExecuteArguments {
    int repeatTimes = 0;
    Handle<LevelEditorVisualizer> visualizer;
  };

  const std::vector<GameResults::GameResult>& gameResults() const { return results.gameResults; }

  // Neither of these ends a run that is in progress.
  void StartTesting(ExecuteArguments batch);
  void StopTesting();

  void Clear() { results = {}; }
  void Update() { executionEnum.StepOrClear(); }

  void OnGameStarted(const GameStartedParams&) override {}
  void OnGameComplete(const GameCompleteParams& params) override;

 private:
  Routine DoExecute();
  Match3GameParams NextRun();

  GameResults results;
  ExecuteArguments arguments;
  Routine executionEnum;
};

}  // namespace rivetta::NXMatch3
