// The progress of one run of a stage. Its boards are played one after the other and share a single
// budget of moves, so everything the HUD counts is summed over them on every call.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "match3/game/Match3GameListener.h"
#include "match3/model/goals/MultiLevelGoals.h"

namespace rivetta::NXMatch3 {

class Match3Game;

struct GameProgress {
  // Marks the board over. The record names its own stage without owning it, since the stage owns the record.
  void Complete(const GameCompleteParams& params);

  Handle<Match3Game> game{};
  // Empty until the board is over.
  std::optional<GameCompleteParams> completeParams{};
  bool isDone = false;
  // Where the board stands inside its game object.
  Vec3 offset{};
};

struct StageState {
  // Null when the index names no board.
  GameProgress* currentGameProgress();
  GameProgress* GameProgressForGame(const Match3Game* game);

  int userMovesCount() const;
  // Bought and collected.
  int additionalMoves() const;
  int userScore() const;
  int MovesRemaining() const;

  std::vector<GameProgress> gameProgressList;
  // The routine that plays the boards in turn, empty when none runs. Whoever steps it keeps the stage alive
  // through the step, since the step may end the stage.
  Routine runnerEnumerator;
  MultiLevelGoals goals;
  int currentGameProgressIndex = 0;
  int hammersUsed = 0;
  int powerHammersUsed = 0;
};

}  // namespace rivetta::NXMatch3
