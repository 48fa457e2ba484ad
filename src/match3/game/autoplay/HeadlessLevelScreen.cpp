/*
 * Runs the boards of a stage in turn without a display. Play builds a game for each level and
 * starts the first; the games report back through the two callbacks, which start the next board or
 * set the outcome for a caller to poll. The StageState ties this together: it holds the games, the
 * joint goals and the index of the board in play.
 */
#include "match3/game/autoplay/HeadlessLevelScreen.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "match3/game/Match3Game.h"
#include "match3/game/Match3GameListener.h"

namespace rivetta::NXMatch3 {

HeadlessLevelScreen::~HeadlessLevelScreen() {
  for (const GameProgress& progress : stage->gameProgressList) {
    if (!progress.game) continue;
    // Destruction waits for the end of a frame, in which the game must not call this screen.
    progress.game->gameObject().SetActive(false);
    Destroy(progress.game->gameObject());
  }
}

void HeadlessLevelScreen::Play(Match3GameParams params, const std::function<void(Match3Game&)>& dress) {
  // A copy, because params is moved away below and each level is altered before its board is made.
  std::vector<LevelDefinition> levels = params.levelsList;
  if (levels.empty()) levels.push_back(params.level.value());
  const auto sharedParams = std::make_shared<Match3GameParams>(std::move(params));

  for (LevelDefinition& level : levels) {
    auto& game = World::current().activeScene().AddRoot("Match3Game").AddComponent<Match3Game>();
    stage->gameProgressList.push_back({.game = game});
    if (dress) dress(game);
    level.ExchangeBurriedElementsForSmallOnes();
    game.Init(World::current().FindComponent<Camera>(), *this, sharedParams);
    game.CreateBoard(level);
    stage->goals.Add(game.goals);
  }
  StartCurrentBoard();
}

void HeadlessLevelScreen::StartCurrentBoard() {
  // Boosters go out once per stage, on the first board that allows it: if board 0 suspends
  // placement and board 1 does not, board 1 gets them.
  const bool putBoosters = !isBoostersPlaced && !game().level.isPowerupPlacementSuspended;
  isBoostersPlaced |= putBoosters;
  game().StartGame(putBoosters);
}

void HeadlessLevelScreen::Match3GameCallback_OnGameWon(const GameCompleteParams& params) {
  GameProgress& progress = *stage->GameProgressForGame(params.game);
  progress.Complete(params);
  params.game->SuspendGame();
  if (&progress == &stage->gameProgressList.back()) {
    outcome = Outcome::Won;
  } else {
    // The index moves first, as StartCurrentBoard works on the board that game() finds.
    ++stage->currentGameProgressIndex;
    StartCurrentBoard();
  }
}

void HeadlessLevelScreen::Match3GameCallback_OnGameOutOfMoves(const GameCompleteParams& /*params*/) {
  outcome = Outcome::OutOfMoves;
}

}  // namespace rivetta::NXMatch3
