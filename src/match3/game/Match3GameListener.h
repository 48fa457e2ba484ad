// How a screen owns the run of a stage: it hears once that the first board has started, and once
// that the stage is over, by the first loss or the last win.
#pragma once

#include <memory>

#include "engine/core/Handle.h"

namespace rivetta::NXMatch3 {

class Match3Game;
struct StageState;

struct GameStartedParams {
  std::shared_ptr<StageState> stageState;
  Handle<Match3Game> game;
};

struct GameCompleteParams {
  bool isWin = false;
  std::shared_ptr<StageState> stageState;
  // The board that ended the stage.
  Handle<Match3Game> game;
};

class Match3GameListener {
 public:
  virtual ~Match3GameListener() = default;
  virtual void OnGameStarted(const GameStartedParams& params) = 0;
  virtual void OnGameComplete(const GameCompleteParams& params) = 0;
};

}  // namespace rivetta::NXMatch3
