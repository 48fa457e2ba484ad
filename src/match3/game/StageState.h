// The progress of one run of a stage. Its boards are played one after the other and share a single
// budget of moves, so everything the HUD counts is summed over them on every call.
#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "match3/model/goals/MultiLevelGoals.h"

namespace rivetta::NXMatch3 {

class Match3Game;

struct GameProgress {
  Handle<Match3Game> game{};
  // Where the board stands inside its game object.
  Vec3 offset{};
  bool isDone = false;
  bool isWin = false;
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
  MultiLevelGoals goals;
  int currentGameProgressIndex = 0;
  int hammersUsed = 0;
  int powerHammersUsed = 0;
};

}  // namespace rivetta::NXMatch3
