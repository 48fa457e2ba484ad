// Plays a stage with no screen at all: its boards one after the other, on one budget of moves, in
// the current world. The boards go when it does.
#pragma once

#include <functional>
#include <memory>

#include "match3/game/LevelScreen.h"
#include "match3/game/StageState.h"

namespace rivetta::NXMatch3 {

struct Match3GameParams;

class HeadlessLevelScreen : public LevelScreen {
 public:
  enum class Outcome { Playing, Won, OutOfMoves };

  HeadlessLevelScreen() = default;
  HeadlessLevelScreen(const HeadlessLevelScreen&) = delete;
  HeadlessLevelScreen& operator=(const HeadlessLevelScreen&) = delete;
  ~HeadlessLevelScreen() override;

  // Builds every board and starts the first. `dress` may give each game what a template would.
  void Play(Match3GameParams params, const std::function<void(Match3Game&)>& dress = {});

  // The board in play, or the one that ended the stage.
  Match3Game& game() const { return *stage->currentGameProgress()->game; }

  const std::shared_ptr<StageState>& stageState() const override { return stage; }
  void Match3GameCallback_OnGameWon(const GameCompleteParams& params) override;
  void Match3GameCallback_OnGameOutOfMoves(const GameCompleteParams& params) override;

  Outcome outcome = Outcome::Playing;

 private:
  void StartCurrentBoard();

  std::shared_ptr<StageState> stage = std::make_shared<StageState>();
  bool isBoostersPlaced = false;
};

}  // namespace rivetta::NXMatch3
