/*
 * Follows stars, coins, lives and boosters as they pass between the room and the stages, and
 * covers rooms that fail to load or are opened from the settings. The tests prepare the singletons
 * first, arrive in the room, enter a stage or dialog through the interface and then compare both
 * the stored amounts and the texts on screen. Preparation comes before the arrival or Init that
 * uses it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/platform/AssetPath.h"
#include "meta/gifts/GiftsDefinitionDB.h"
#include "meta/inventory/PlayerInventory.h"
#include "meta/lives/EnergyManager.h"
#include "meta/lives/LivesPriceConfig.h"
#include "meta/store/InAppPurchaseConfirmScreen.h"
#include "support/RoomJourney.h"

namespace rivetta {
namespace {

using NXMatch3::Match3StagesDB;

// Lives are kept as the energy manager's play coins, so this reads the stored number, not the one
// on display.
int Lives() { return EnergyManager::instance()->ownedPlayCoins(); }

TEST(RoomStages, AnObjectThatCostsTooMuchLeadsToAStageWhoseWinPaysForIt) {
  RoomJourney game;
  // These lines belong to the second stage, so they are due only once the first has been won.
  Match3StagesDB::instance()->stages[1].startMessages = {"First", "Second"};
  game.SetStars(0);
  game.ArriveOwning({"sofa"});
  // With no stars the purchase cannot go through: the floor stays unowned and the dialog for the
  // next stage opens instead.
  game.Buy("floor");
  EXPECT_FALSE(game.Object("floor").visualObject.isOwned());
  game.WaitFor("PreGameDialog");
  game.Photograph("pregame");

  game.EnterStage();
  // A life is taken on entering and given back on winning, hence 4 here and 5 after the win.
  EXPECT_EQ(Lives(), 4);
  game.Win();
  game.Photograph("win-flight");
  game.WaitUntilGone("WinScreen");
  EXPECT_EQ(game.stars(), 1);
  EXPECT_GT(game.coins(), 150);
  EXPECT_EQ(Lives(), 5);

  EXPECT_THAT(game.ReadMessages(), testing::ElementsAre("First", "Second"));
  EXPECT_EQ(game.TextOf("Play/Number"), "2");
  EXPECT_EQ(game.TextOf("Currencies/Stars"), "1");
  // The single star from the win pays for the floor that was out of reach before, bringing the
  // stars from 1 back to 0.
  game.Buy("floor");
  EXPECT_EQ(game.stars(), 0);
}

TEST(RoomStages, ALossCostsALifeAndTheLastOneIsRefilledAtTheStagesOwnPrice) {
  RoomJourney game;
  Match3StagesDB::instance()->SetStagesPassed(3);
  EnergyManager::instance()->SetOwnedPlayCoins(1);
  // The level index matches the three stages passed above, so this entry sets the price for the
  // stage about to be played.
  LivesPriceConfig::instance()->priceConfigs = {{.pricePerLife = {7}, .levelIndex = 3}};
  game.ArriveOwning({"sofa"});
  game.Tap("Controls/Play");
  game.EnterStage();
  game.LoseAfterAMove();
  game.WaitFor("PreGameDialog");
  EXPECT_EQ(Lives(), 0);

  game.Tap("PreGameDialog/Play");
  game.Tap("OutOfLivesDialog/Refill");
  // The loss used up the only life, so the refill buys five at 7 coins each: 100 - 35 = 65.
  EXPECT_EQ(game.coins(), 100 - 5 * 7);
  EXPECT_EQ(game.TextOf("Currencies/Coins"), "65") << "the counter stays in view under the dialogs";
  game.Tap("PreGameDialog/Close");
  game.WaitFor("wallsMarker/Buy");
  EXPECT_EQ(game.TextOf("Currencies/Coins"), "65");
}

TEST(RoomStages, OnlyThePickedBoostersAreDeductedThoughTheFreeOnesCountAsUsed) {
  using enum NXMatch3::BoosterType;
  RoomJourney game;
  Match3StagesDB::instance()->SetStagesPassed(20);
  PlayerInventory& inventory = PlayerInventory::instance();
  inventory.SetOwned(BombBooster, 5);
  auto& streak = GiftsDefinitionDB::instance()->buildupBooster;
  streak.boosters = {{.totalGamesWonInARow = 1, .boosterConfig = {{BombBooster}}}};
  game.ArriveOwning({"sofa"});
  game.Tap("Controls/Play");
  game.Tap("PreGameDialog/BombBooster");
  game.EnterStage();
  // One bomb is picked from the five owned, leaving 4. The streak adds a free one, which is
  // counted as used but not deducted, so the used count is 2.
  EXPECT_EQ(inventory.OwnedCount(BombBooster), 4);
  EXPECT_EQ(inventory.UsedCount(BombBooster), 2);
}

TEST(RoomStages, AMissingBundleLeavesTheGamePlayableUntilARetrySucceeds) {
  // Declared before the journey and therefore destroyed after it, so the folder outlives the game
  // that loads from it.
  const TemporaryFolder downloads;
  const std::filesystem::path bundle = downloads.path / "Kitchen.zip";
  RoomJourney game;
  game.ArriveOwning({"sofa"});
  game.room().roomBackend()->SetIsPassed(true);
  // Nothing exists at this path yet, so the first attempt to load the kitchen has to fail.
  RoomsDB::instance()->roomsList[1].assetBundleURLAndroid = "file://" + bundle.string();
  RoomsBackend::instance().SetSelectedRoomIndex(1);
  game.log.ExpectError("The room Kitchen cannot be loaded");
  game.home().Init();
  game.WaitFor("LoadFailed");
  game.Photograph("retry");

  // Works through the controls while no room is loaded; the offer to retry must be there again
  // afterwards.
  game.home().ButtonCallback_OnSceneClick();
  game.Tap("Controls/Play");
  game.Tap("PreGameDialog/Close");
  game.Tap("Controls/Rooms");
  game.Tap("ScrollableSelectRoomScreen/Back");
  game.WaitFor("LoadFailed");

  auto& confirmations = *NavigationManager::Find<InAppPurchaseConfirmScreen>();
  confirmations.Show({.productToBuy = &OffersDB::instance()->products.front(), .isProductBought = true});
  EXPECT_TRUE(confirmations.isLive()) << "purchases are no longer held back";
  confirmations.Hide();

  game.WaitFor("LoadFailed");
  // The bundle has to be in place before the tap on Retry, which reads the same path that failed
  // earlier.
  std::filesystem::copy_file(AssetPath("bundles/Kitchen.zip"), bundle);
  game.Tap("Retry");
  game.WaitForRoom();
  EXPECT_EQ(game.room().roomName(), "Kitchen");
}

TEST(RoomStages, ADeveloperCanOpenAnyRoomFromTheSettings) {
  RoomJourney game({.isDeveloperMode = true});
  game.ArriveOwning({"sofa"});
  game.Tap("Controls/Settings");
  game.Photograph("developer-settings");
  game.Tap("SettingsScreen/Rooms");
  game.Photograph("list");
  // Child 2 leads to room index 1, as the list's entries begin one child later than the rooms.
  game.Tap(game.WaitFor("SelectRoomScreen/Content/List/Content").Child(2));
  EXPECT_EQ(game.log.Count("ROOM INDEX 1"), 1);
  game.PressBack();
  game.WaitForRoom();
  EXPECT_EQ(game.room().roomName(), "Kitchen");
}

}  // namespace
}  // namespace rivetta
