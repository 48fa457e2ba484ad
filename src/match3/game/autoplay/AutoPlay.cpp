/*
 * Plays a list of levels to an end, or to a step cap, and sums up the moves. AutoPlayParams makes
 * the fast, seeded settings; AutoPlay gives them to a HeadlessLevelScreen, steps the current world
 * while the outcome stays Playing, and then reads the count and the allowance from the stage.
 */
#include "match3/game/autoplay/AutoPlay.h"

#include "engine/scene/World.h"
#include "match3/game/Match3Game.h"
#include "match3/game/autoplay/HeadlessLevelScreen.h"

namespace rivetta::NXMatch3 {

Match3GameParams AutoPlayParams(std::vector<LevelDefinition> levels, int seed) {
  return {.levelsList = std::move(levels),
          .iterations = Match3GameParams::fastIterations,
          .timeScale = Match3GameParams::fastTimeScale,
          .isAIPlayer = true,
          .isHudDissabled = true,
          .disableParticles = true,
          .setRandomSeed = true,
          .randomSeed = seed};
}

AutoPlayResult AutoPlay(std::vector<LevelDefinition> levels, int seed, int stepCap) {
  using enum HeadlessLevelScreen::Outcome;
  HeadlessLevelScreen screen;
  screen.Play(AutoPlayParams(std::move(levels), seed));
  // A world step counts as fastIterations steps, so the run may pass the cap by less than one such
  // batch.
  for (int steps = 0; screen.outcome == Playing && steps < stepCap;
       steps += Match3GameParams::fastIterations) {
    World::current().Step();
  }

  const StageState& stage = *screen.stageState();
  AutoPlayResult result{.isFinished = screen.outcome == Won,
                        .moves = stage.userMovesCount(),
                        .movesAllowed = stage.goals.TotalMovesCount()};
  for (const GameProgress& progress : stage.gameProgressList) {
    result.movesAllowed += progress.game->board->collectedAdditionalMoves;
  }
  return result;
}

}  // namespace rivetta::NXMatch3
