/*
 * Keeps the books of a stage: finds the record of a board and adds up moves and score from the
 * boards themselves. Entries whose game handle is empty add nothing to the sums, so the totals
 * depend on the games staying alive.
 */
#include "match3/game/StageState.h"

#include <algorithm>
#include <functional>
#include <memory>

#include "match3/game/Match3Game.h"

namespace rivetta::NXMatch3 {

namespace {

int SumOverBoards(const StageState& stage, auto count) {
  int sum = 0;
  for (const GameProgress& progress : stage.gameProgressList) {
    if (progress.game) sum += std::invoke(count, *progress.game->board);
  }
  return sum;
}

}  // namespace

void GameProgress::Complete(const GameCompleteParams& params) {
  isDone = true;
  completeParams = params;
  // An aliasing pointer with an empty owner points at the stage without counting as a reference.
  // The copied params would otherwise make the stage keep itself alive.
  completeParams->stageState =
      std::shared_ptr<StageState>(std::shared_ptr<StageState>{}, params.stageState.get());
}

GameProgress* StageState::currentGameProgress() {
  const bool exists =
      currentGameProgressIndex >= 0 && currentGameProgressIndex < std::ssize(gameProgressList);
  return exists ? &gameProgressList[currentGameProgressIndex] : nullptr;
}

GameProgress* StageState::GameProgressForGame(const Match3Game* game) {
  const auto found =
      std::ranges::find_if(gameProgressList, [=](const auto& each) { return each.game == game; });
  // The pointer leads into the vector and dangles once the list reallocates.
  return found != gameProgressList.end() ? &*found : nullptr;
}

int StageState::userMovesCount() const { return SumOverBoards(*this, &Match3Board::userMovesCount); }

int StageState::additionalMoves() const { return SumOverBoards(*this, &Match3Board::totalAdditionalMoves); }

int StageState::userScore() const { return SumOverBoards(*this, &Match3Board::userScore); }

int StageState::MovesRemaining() const {
  // With 20 moves from the goals, 5 additional and 22 made, 3 remain. The result is not clamped at
  // 0.
  return goals.TotalMovesCount() + additionalMoves() - userMovesCount();
}

}  // namespace rivetta::NXMatch3
