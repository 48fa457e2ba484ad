/*
 * Plays the current stage again and again. Update hands the game screen the stage's levels with
 * this object as listener, and OnGameComplete reports to that same stage and pops; once this layer
 * is current again, the next Update starts whichever stage is then current.
 */
#include "scenes/StageLoop.h"

#include "app/theme/Widgets.h"
#include "match3/game/Match3Game.h"
#include "match3/game/sequences/Sequences.h"
#include "match3/view/screen/GameScreen.h"
#include "services/storage/NXPlayerSettings.h"

namespace rivetta {

using namespace NXMatch3;

void StageLoop::Update() {
  // Without this test a new game would be started on every update while another screen is current.
  if (!NavigationManager::instance()->IsCurrentScreen(this)) return;
  stage = Match3StagesDB::instance()->currentStage();
  auto params = std::make_shared<Match3GameParams>();
  params->level = *stage->levelReference.level();
  for (const auto& board : stage->multiLevelReference) params->levelsList.push_back(*board.level());
  params->listener = this;
  params->stage = stage;
  params->levelIndex = stage->index;
  NavigationManager::Find<GameScreen>()->Show(std::move(params));
}

void StageLoop::OnGameComplete(const GameCompleteParams& result) {
  stage->OnGameComplete(result);
  if (!result.isWin) return NavigationManager::instance()->Pop();

  const auto coins = std::make_shared<WinCoins>(WinCoins{.baseStageWonCoins = stage->coinsCount});
  // The animation shares the coins, and the sum is taken only when it calls back, so what it has
  // put into additionalCoins by then is paid too.
  result.game->StartWinAnimation(coins, [coins] {
    const auto won = static_cast<int>(coins->baseStageWonCoins + coins->additionalCoins);
    NXPlayerSettings::instance().walletManager.AddCurrency(CurrencyType::coins, won);
    NavigationManager::instance()->Pop();
  });
}

void LayOutStageLoop(GameObject& layer) {
  layer.AddComponent<StageLoop>();
  theme::Backdrop(layer, "board/backdrop");
}

}  // namespace rivetta
