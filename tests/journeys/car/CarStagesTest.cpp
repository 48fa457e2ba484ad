// From the car to a stage and back, and what it pays.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/navigation/NavigationManager.h"
#include "match3/game/Match3Game.h"
#include "match3/game/Match3GameParams.h"
#include "match3/game/StageState.h"
#include "match3/model/level/Match3StagesDB.h"
#include "meta/inventory/PlayerInventory.h"
#include "meta/lives/EnergyManager.h"
#include "meta/lives/LivesPriceConfig.h"
#include "services/storage/NXPlayerSettings.h"
#include "support/CarJourney.h"

namespace rivetta {

namespace {

using namespace NXMatch3;

// Coins pay for lives. They are counted apart from the cash that repairs cost, which game.cash()
// gives.
int64_t CoinsInWallet() {
  return NXPlayerSettings::instance().walletManager.CurrencyCount(CurrencyType::coins);
}

Match3Game& WaitForBoard(CarJourney& game) {
  game.WaitUntil("the board is up", [&] { return game.world().FindComponent<Match3Game>() != nullptr; });
  return *game.world().FindComponent<Match3Game>();
}

// Works only if the lives were full beforehand. With one already missing it returns at once and
// says nothing about the stage.
void WaitForLifeToBeSpent(CarJourney& game) {
  game.WaitUntil("the stage has started", [] { return !EnergyManager::instance()->isFullLives(); });
}

// Expects no talk on the way, so the first stage, which opens with one, needs its own steps. It
// returns only after the life is spent: a win gives the life back, and ending the stage sooner
// would mix up the two.
Match3Game& PlayCurrentStage(CarJourney& game) {
  game.Tap("AssembleCarScreen/Play");
  game.Tap("PreGameDialog/Play");
  Match3Game& board = WaitForBoard(game);
  WaitForLifeToBeSpent(game);
  return board;
}

// Taps at every check, as it may take several to get from the end of the stage to the win screen.
// It ends when the car screen is idle again, so callers can read what was paid.
void TapThroughWin(CarJourney& game, std::string_view screenshot = {}) {
  game.WaitUntil("the win screen shows", [&] {
    game.Tap(Vec2{640, 20});
    return game.IsShown("WinScreen");
  });
  game.StepSeconds(1.5f);
  if (!screenshot.empty()) game.Screenshot(screenshot);
  game.Tap(Vec2{640, 20});
  game.WaitUntilGone("WinScreen");
  game.WaitUntilIdle();
}

TEST(CarStages, APartThatCostsTooMuchLeadsToTheStageThatPaysForIt) {
  CarJourney game;
  // The difficulty is fixed here because the pay expected below, 2 cash, is that of a hard stage.
  Match3StagesDB::instance()->currentStage()->difficulty = Match3StagesDB::Stage::Difficulty::Hard;
  game.SetCash(0);
  game.OpenCarBefore("FrontWheel");
  EXPECT_TRUE(game.IsShown("Tasks/Plain") && game.IsShown("Play/Urging"));
  game.PickTask("Change the wheel");
  // The talk comes first and the dialog only after it is tapped away.
  EXPECT_EQ(game.TextOf("TalkingDialog/Line"), "We'll need cash to fix this car!");
  EXPECT_FALSE(game.IsShown("PreGameDialog"));
  game.Tap("TalkingDialog/Next");
  game.WaitFor("PreGameDialog");
  game.Settle();
  EXPECT_TRUE(game.Reads(R"(1 <sprite name="UI_Menu_Icon_Cash"> needed to repair this part)"));
  game.Screenshot("car/cash_needed");

  const int64_t coins = CoinsInWallet();
  game.Tap("PreGameDialog/Play");
  Match3Game& board = WaitForBoard(game);
  EXPECT_EQ(game.TextOf("TalkingDialog/Line"), "Solve puzzles to earn cash");
  // The board's own talk has to be closed before the wait for the life.
  game.Tap("TalkingDialog/Next");
  WaitForLifeToBeSpent(game);
  game.StepSeconds(3);
  game.Screenshot("car/level");
  EXPECT_FALSE(game.car().gameObject().activeInHierarchy());

  // Ends the stage as won without playing a move.
  board.EndGame(true);
  TapThroughWin(game, "car/win");
  EXPECT_EQ(game.cash(), 2);
  EXPECT_GT(CoinsInWallet(), coins + 50);
  // The life spent at the start comes back with the win.
  EXPECT_TRUE(EnergyManager::instance()->isFullLives());
  EXPECT_TRUE(game.car().gameObject().activeInHierarchy());
  EXPECT_EQ(game.TextOf("AssembleCarScreen/Stars"), "2");
  EXPECT_EQ(game.TextOf("AssembleCarScreen/Play/Number"), "2");
}

TEST(CarStages, RubiesComeWithABonusAndOnlyForAFirstWin) {
  CarJourney game{{.overlays = {{"Config", R"({"useRubiesAsCarPartsCurrencyType": true})"}}}};
  game.SetCash(0);
  game.OpenCarBefore("FrontWheel");
  const int64_t coins = CoinsInWallet();
  // One stage counts as passed, so the second is played and the talks of the first stay out of the
  // way.
  Match3StagesDB::instance()->SetStagesPassed(1);
  PlayCurrentStage(game).EndGame(true);
  TapThroughWin(game);
  // The bonus is half of the coins earned beyond 50, and at most 50. A gain of 130 coins gives
  // (130 - 50) / 2 = 40 and so 140 rubies; a gain of 250 would give 100, is cut to 50 and makes
  // 150.
  const int earned = 100 + std::min(50, RoundToInt(static_cast<float>(CoinsInWallet() - coins - 50) / 2));
  EXPECT_EQ(game.cash(), earned);

  // Puts the player back before the same stage. Its second win must add no rubies, although the
  // count of passed stages says it is still to be won.
  Match3StagesDB::instance()->SetStagesPassed(1);
  PlayCurrentStage(game).EndGame(true);
  TapThroughWin(game);
  EXPECT_EQ(game.cash(), earned);
}

TEST(CarStages, FreeBoostersCostNothingAndLeavingUnplayedGivesTheLifeBack) {
  CarJourney game;
  game.OpenCarBefore("FrontWheel");
  PlayerInventory& inventory = PlayerInventory::instance();
  inventory.SetOwned(BoosterType::BombBooster, 3);
  const auto params = std::make_shared<Match3GameParams>();
  // Two bombs go into the stage, but just one of them is listed as bought. The stock falls by that
  // one, from 3 to 2, while both count as used.
  params->activeBoosters = {{BoosterType::BombBooster}, {BoosterType::BombBooster}};
  params->boughtBoosters = {{BoosterType::BombBooster}};
  // Starts the stage directly instead of through the dialog, so that the boosters are the ones set
  // up here.
  game.screen().StartGame(params);
  Match3Game& board = WaitForBoard(game);
  WaitForLifeToBeSpent(game);
  EXPECT_EQ(inventory.OwnedCount(BoosterType::BombBooster), 2);
  EXPECT_EQ(inventory.UsedCount(BoosterType::BombBooster), 2);

  // A lost game with a fresh StageState stands for leaving before any move.
  game.screen().OnGameComplete({.isWin = false, .stageState = std::make_shared<StageState>(), .game = board});
  EXPECT_TRUE(EnergyManager::instance()->isFullLives());
  EXPECT_TRUE(game.IsShown("AssembleCarScreen/Controls"));
}

TEST(CarStages, WithoutALifeTheRefillHasTheCurrentStagesPrice) {
  CarJourney game;
  Match3StagesDB::instance()->SetStagesPassed(1);
  LivesPriceConfig& prices = *LivesPriceConfig::instance();
  auto special = prices.GetPriceForLevelOrDefault(1);
  // Levels count from 0, so with one stage passed the current one has index 1. The special price
  // is a copy of the default with only the index and the cost changed.
  special.levelIndex = 1;
  special.pricePerLife.cost = 7;
  prices.priceConfigs = {special};
  EnergyManager::instance()->SetOwnedPlayCoins(0);
  game.OpenCarBefore("FrontWheel");
  const int64_t coins = CoinsInWallet();

  game.Tap("AssembleCarScreen/Play");
  EXPECT_EQ(game.TextOf("PreGameDialog/CashReward"), "Win the level\nto earn cash!");
  game.Tap("PreGameDialog/Play");
  game.Tap("OutOfLivesDialog/Refill");
  game.WaitFor("PreGameDialog");
  // The refill buys a full set of lives at the special price: with a maximum of five it would cost
  // 7 * 5 = 35.
  EXPECT_EQ(CoinsInWallet(), coins - 7 * EnergyManager::instance()->maxLives());
}

// Names the screens in the order of the history; an entry whose layer is gone shows as "-".
std::vector<std::string> Stack() {
  std::vector<std::string> names;
  for (const auto& [layer] : NavigationManager::instance()->history())
    names.push_back(layer ? layer->name : "-");
  return names;
}

// The first stage is offered after a talk, which is not one of the screens of the stack.
TEST(CarStages, LivesRefilledForTheFirstStageLeadBackToTheCar) {
  for (const bool plays : {false, true}) {
    SCOPED_TRACE(plays ? "playing the stage" : "closing the pre-game dialog");
    CarJourney game;
    EnergyManager::instance()->SetOwnedPlayCoins(0);
    game.SetCoins(500);
    game.OpenCarBefore("FrontWheel");
    const int maxLives = EnergyManager::instance()->maxLives();
    // Index 0 is the first stage, and the price is for a full set bought at once.
    const int price =
        LivesPriceConfig::instance()->GetPriceForLevelOrDefault(0).GetPriceForLives(maxLives).cost;

    game.Tap("AssembleCarScreen/Play");
    game.Tap("TalkingDialog/Next");
    game.Tap("PreGameDialog/Play");
    game.Tap("OutOfLivesDialog/Refill");
    EXPECT_EQ(CoinsInWallet(), 500 - price);
    EXPECT_EQ(EnergyManager::instance()->ownedPlayCoins(), maxLives);
    // After the refill the way to the stage begins again with the talk, so it has to be tapped
    // away a second time.
    EXPECT_EQ(game.TextOf("TalkingDialog/Line"), "We'll need cash to fix this car!");
    game.Tap("TalkingDialog/Next");
    if (plays) {
      game.Tap("PreGameDialog/Play");
      WaitForBoard(game);
      game.Tap("TalkingDialog/Next");
      WaitForLifeToBeSpent(game);
      WaitForBoard(game).EndGame(true);
      TapThroughWin(game);
    } else {
      game.Tap("PreGameDialog/Close");
      game.WaitUntilIdle();
    }

    // Neither the refill nor the dialogs may be left in the history, whichever way the player
    // took.
    EXPECT_EQ(Stack(), (std::vector<std::string>{"DecorateRoomScreen", "AssembleCarScreen"}));
    EXPECT_TRUE(game.IsShown("AssembleCarScreen/Controls"));
    // Full on both ways: closing the dialog spends nothing, and the win returns the life it took.
    EXPECT_EQ(EnergyManager::instance()->ownedPlayCoins(), maxLives);
    // The counter on the screen must have followed the wallet, not merely the wallet be right.
    EXPECT_EQ(game.TextOf("AssembleCarScreen/Currencies/Coins"), std::to_string(CoinsInWallet()));
  }
}

TEST(CarStages, TheCountersExplainThemselves) {
  CarJourney game;
  game.OpenCarBefore("FrontWheel");
  game.Tap("AssembleCarScreen/Cash");
  EXPECT_TRUE(game.Reads("Play match 3 games to earn cash to repair cars"));
  game.Tap("Dialog/Ok");
  game.Tap("AssembleCarScreen/Lives");
  EXPECT_TRUE(game.Reads("Lives in the match 3 game"));
}

}  // namespace

}  // namespace rivetta
