/*
 * Carries one coin through a coroutine: a delay and a scale-up over the cell, then a move towards
 * the counter, and finally the count. Init has to come first, because it stores the game and cell
 * that Run reads and creates the lock that Run releases. The view is tested at each step, so the
 * sounds and the count do not depend on it.
 */
#include "match3/view/flights/CollectCoinAction.h"

#include "match3/game/Match3Game.h"
#include "match3/view/TransformBehaviour.h"

namespace rivetta::NXMatch3 {

void CollectCoinAction::Init(InitArguments arguments) {
  initArguments = arguments;
  HoldCell(arguments.chipSlot);
}

Routine CollectCoinAction::Run() {
  Match3Game& game = *initArguments.game;
  const Handle<TransformBehaviour> coin = game.CreateCoin();
  if (coin) {
    coin->SetLocalPosition(PositionOf(nullptr, initArguments.chipSlot));
    coin->SetSortingLayer(settings().sortingLayer);
    coin->gameObject().SetActive(true);
  }
  game.Play(SFXType::CoinCollectStart);
  Routine grow = ScalePart(coin);
  co_await grow;

  if (coin) coin->SetSortingLayer(settings().sortingLayerFly);
  Routine travel = TravelPart(coin);
  co_await travel;

  game.Play(SFXType::CoinCollect);
  if (coin) coin->RemoveFromGame();
  // Releases the cell when the flight ends before timeToLockSlot; after a longer flight OnUpdate
  // has already done so.
  globalLock->UnlockAll();
  game.OnCollectCoin();
}

Routine CollectCoinAction::ScalePart(Handle<TransformBehaviour> coin) {
  const Vec3 start = coin ? coin->localScale() : Vec3{1};
  if (coin) {
    coin->SetAlpha(1);
    coin->SetLocalScale(start);
  }
  Routine wait = Wait(initArguments.delay);
  co_await wait;

  const auto& tuning = settings();
  Routine grow =
      Scale(coin, start, FlatScale(tuning.scaleUpScale), tuning.scaleUpDuration, &tuning.scaleUpCurve);
  co_await grow;
}

Routine CollectCoinAction::TravelPart(TransformBehaviour* coin) {
  LevelScreen& screen = *initArguments.game->gameScreen;
  const Vec3 start = PositionOf(coin, initArguments.chipSlot);
  // Without either widget the end equals the start in x and y, so the coin stays over its cell.
  const Vec3 end = WidgetPosition(coin, {screen.coinsTransform(), screen.goalsPanel()}, start);
  return Move(coin, start, end, settings().travelDuration, &settings().travelCurve);
}

}  // namespace rivetta::NXMatch3
