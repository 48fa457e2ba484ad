/*
 * Plays the rounds around a stage, from the home screen through the pre-game dialog to a win, a
 * loss or an early exit, and checks what each of them costs and brings. Screens are driven by
 * taps, while lives, coins, boosters and gifts are also set and read directly through their
 * managers. A new game starts with 5 lives and 100 coins, from which the expected sums follow.
 * Waiting for lives is shortened by advancing the game's clock, and a missing life takes five
 * minutes to return.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "HomeJourney.h"
#include "app/dialogs/Dialog.h"
#include "match3/game/Match3GameParams.h"
#include "match3/model/level/LevelDefinition.h"
#include "meta/gifts/GiftBoxScreen.h"
#include "meta/gifts/GiftsDefinitionDB.h"
#include "meta/inventory/PlayerInventory.h"
#include "meta/lives/EnergyManager.h"
#include "meta/lives/LivesPriceConfig.h"
#include "meta/lives/OutOfLivesDialog.h"
#include "meta/pregame/PreGameDialog.h"
#include "meta/rating/RateCallerSettings.h"
#include "meta/rating/RatingScreen.h"
#include "meta/rewards/WellDoneScreen.h"
#include "meta/shop/CurrencyPurchaseDialog.h"

namespace rivetta {

namespace {

using namespace std::chrono_literals;
using NXMatch3::BoosterType;
using NXMatch3::Match3StagesDB;

int LivesNow() { return EnergyManager::instance()->ownedPlayCoins(); }

TEST(AroundAStage, ALifeAndABoosterAreSpentAndAWinFliesIntoTheCounters) {
  HomeJourney game;
  // A gift is due once three stages are passed. It is claimed beforehand so that no gift box gets
  // between the win and the home screen.
  GiftsDefinitionDB::ClaimGift(3);
  PlayerInventory::instance().Add(BoosterType::BombBooster, 2);
  game.SkipToStage(3);
  game.Photograph("home_widgets");
  game.Tap("Home/Play");
  EXPECT_EQ(game.TextOf("PreGameDialog/StageName"), "Level 4");
  EXPECT_EQ(game.TextOf("PreGameDialog/Goal"), "20");
  EXPECT_EQ(game.TextOf("BombBooster/Owned"), "x2");
  game.Tap("PreGameDialog/BombBooster");
  game.Photograph("pre_game");

  game.LoseStage();
  // The start took one of 5 lives and one of 2 bombs, and the loss gives neither back. The chosen
  // booster is not carried over to the next try either.
  EXPECT_EQ(LivesNow(), 4);
  EXPECT_EQ(game.TextOf("BombBooster/Owned"), "x1");
  EXPECT_FALSE(game.IsShown("PreGameDialog/Chosen"));
  EXPECT_TRUE(game.IsShown("Booster/Arrow"));

  game.WinStage();
  // This tap falls into the win screen's first moments and must be ignored, otherwise the home
  // screen would be up by now.
  game.Tap(Vec2{640, 360});
  game.StepSeconds(1.5f);
  game.Photograph("win");
  EXPECT_FALSE(game.IsShown("Home")) << "the tap in the first second counted";
  const int won = std::stoi(game.TextOf("WinScreen/Coins"));
  EXPECT_GT(won, 50);

  game.Tap("WinScreen/Tap");
  // The tap only sets the reward flying, so the counters still show the old sums here.
  EXPECT_EQ(game.TextOf("Home/Coins"), "100");
  EXPECT_EQ(game.TextOf("Home/Stars"), "3");
  EXPECT_FALSE(game.IsShown("StandIn/Currencies"));
  game.StepSeconds(0.7f);
  game.Screenshot("win_flight");
  // Strictly between the old and the new sum, which shows that the coins are counted up during the
  // flight and not added in one go.
  EXPECT_THAT(std::stoi(game.TextOf("Home/Coins")), testing::AllOf(testing::Gt(100), testing::Lt(100 + won)));
  game.WaitUntilGone("WinScreen");
  EXPECT_EQ(game.TextOf("Home/Coins"), std::to_string(100 + won));
  EXPECT_EQ(game.TextOf("Home/Stars"), "4");
  // After a loss and a win the count is still 4, so just the lost stage has cost a life in the
  // end.
  EXPECT_EQ(game.TextOf("Home/Lives/Label"), "4");
}

TEST(AroundAStage, ThePreGameDialogMergesGoalsAndShowsDifficultyStreakAndMessage) {
  HomeJourney game;
  game.SkipToStage(12);
  // This is the database's own entry, not a copy. The fields changed below are reset by
  // MakeEveryStagePlain whenever a journey opens its home.
  auto& stage = *Match3StagesDB::instance()->currentStage();
  // Two parts with the same goals are merged by colour: 20 + 20 = 40 red and 15 + 15 = 30 blue.
  stage.multiLevelReference = {stage.levelReference, stage.levelReference};
  stage.difficulty = Match3StagesDB::Stage::Difficulty::Nightmare;
  stage.forbittenBoosters = {BoosterType::DiscoBooster};
  auto& dialog = *NavigationManager::Find<PreGameDialog>();
  dialog.Show({.stage = &stage, .textToDisplay = "You need 2 more stars for this part."});
  game.Photograph("pre_game_nightmare");
  EXPECT_TRUE(game.Reads("40") && game.Reads("30") && game.Reads("Nightmare"));
  EXPECT_TRUE(game.IsShown("PreGameDialog/Message") && game.IsShown("RankedBoosters/Level3"));
  EXPECT_FALSE(game.IsShown("PreGameDialog/DiscoBooster"));

  // No bombs are owned here, so the tap leads to the shop. Closing that without buying must return
  // to the dialog with nothing chosen.
  game.Tap("PreGameDialog/BombBooster");
  game.Tap("CurrencyPurchaseDialog/Close");
  game.WaitFor("PreGameDialog");
  EXPECT_FALSE(game.IsShown("PreGameDialog/Chosen"));

  game.PressBack();
  // A star stage shows its reward in the place where the boosters would be.
  stage.showStarDialog = true;
  stage.difficulty = Match3StagesDB::Stage::Difficulty::Hard;
  dialog.Show({.stage = &stage});
  game.Photograph("pre_game_star");
  EXPECT_EQ(game.TextOf("StageName"), "Level 13");
  EXPECT_TRUE(game.IsShown("PreGameDialog/Reward"));
  EXPECT_FALSE(game.IsShown("PreGameDialog/Boosters"));

  game.PressBack();
  // A stage that pays cash has its own title instead of the level number, although the stage is
  // the same.
  dialog.Show({.stage = &stage, .paysCash = true});
  game.Settle();
  EXPECT_EQ(game.TextOf("StageName"), "Get Cash");
  EXPECT_TRUE(game.IsShown("PreGameDialog/CashReward"));
}

TEST(AroundAStage, AfterFiveLossesARefillLeadsBackToTheStage) {
  HomeJourney game;
  game.Tap("Home/Play");
  for (int i = 0; i < 5; ++i) game.LoseStage();
  // The label counts down to the next life, which is less than five minutes away.
  EXPECT_THAT(game.TextOf("Home/Lives/Label"), testing::StartsWith("04:"));

  // One coin short of the refill's price of 100: the tap must open the shop and take nothing. With
  // exactly 100 it goes through, fills the lives to 5 and leaves no coins.
  HomeJourney::SetCoins(99);
  game.Tap("PreGameDialog/Play");
  game.Photograph("out_of_lives");
  EXPECT_THAT(game.TextOf("OutOfLivesDialog/Refill"), testing::EndsWith(" 100"));
  game.Tap("OutOfLivesDialog/Refill");
  game.WaitFor("CurrencyPurchaseDialog");
  EXPECT_EQ(HomeJourney::coins(), 99);

  HomeJourney::SetCoins(100);
  game.PressBack();
  game.Tap("OutOfLivesDialog/Refill");
  EXPECT_EQ(LivesNow(), 5);
  EXPECT_EQ(HomeJourney::coins(), 0);
  // The refill has led back to the pre-game dialog, so closing that must leave the home screen
  // alone in the history.
  game.Tap("PreGameDialog/Close");
  EXPECT_EQ(NavigationManager::instance()->history().size(), 1u);
}

TEST(AroundAStage, WaitingForALifeAlsoLeadsBackToTheStage) {
  HomeJourney game;
  EnergyManager::instance()->SetOwnedPlayCoins(0);
  game.Tap("Home/Play");
  game.Tap("PreGameDialog/Play");
  // Together with the two seconds that follow, this stays just short of the five minutes, so the
  // offer must still be up. The life then arrives during the wait and leads back to the stage
  // without costing coins.
  game.clock->Advance(295s);
  game.StepSeconds(2);
  EXPECT_TRUE(game.IsShown("OutOfLivesDialog"));
  game.WaitFor("PreGameDialog", 400);
  EXPECT_EQ(HomeJourney::coins(), 100);
}

TEST(AroundAStage, TheBadgeCountsDownAndReadsFullAlsoAboveTheMaximum) {
  HomeJourney game;
  EnergyManager& energy = *EnergyManager::instance();
  energy.SetOwnedPlayCoins(0);
  game.clock->Advance(180s);
  game.StepSeconds(1);
  // Of 300 seconds 180 have passed, and about one more while stepping, which leaves 01:59.
  // Matching only the start allows for a few seconds of drift.
  EXPECT_THAT(game.TextOf("Home/Lives/Label"), testing::StartsWith("01:5"));

  // Ten units of energy count as one life, so this makes 6, one more than the maximum. The badge
  // has to read full and still show the true number.
  energy.SetEnergy(60);
  game.StepSeconds(1);
  EXPECT_EQ(game.TextOf("Home/Lives/Label"), "Full");
  EXPECT_EQ(game.TextOf("Home/Lives/Count"), "6");
  NavigationManager::Find<OutOfLivesDialog>()->Show(LivesPriceConfig::instance()->defaultConfig, {}, {}, {});
  EXPECT_TRUE(game.Reads("Your lives are full!"));
  game.Tap("OutOfLivesDialog/Ok");
  EXPECT_FALSE(game.IsShown("OutOfLivesDialog"));
  EXPECT_EQ(HomeJourney::coins(), 100);
  // Closing the dialog must not cut the extra life down to the maximum.
  EXPECT_EQ(LivesNow(), 6);

  PlayerInventory::instance().BuyTimedItem(PlayerInventory::Item::FreeEnergyLimited, 1h + 5min + 4s);
  game.StepSeconds(1);
  // One hour, 5 minutes and 4 seconds, less the second just stepped.
  EXPECT_EQ(game.TextOf("Home/Lives/Label"), "01:05:03");
  EXPECT_TRUE(game.IsShown("Home/Lives/FreeHeart"));
}

TEST(AroundAStage, AScreenPushedWhenADialogClosesStaysAndTheDialogGoes) {
  HomeJourney game;
  // Pushes another dialog from inside the closing callback, while the closing dialog is still on
  // its way out. If closing simply removed the topmost screen, it would take this one instead.
  const Action interrupt = [] { Dialog::instance()->Show("Syncing", "OK"); };
  // No starter is needed, as the test never taps Play.
  NavigationManager::Find<PreGameDialog>()->Show(Match3StagesDB::instance()->currentStage(), nullptr,
                                                 interrupt);
  game.Tap("PreGameDialog/Close");
  game.Tap("Dialog/Ok");
  NavigationManager::Find<OutOfLivesDialog>()->Show({}, {}, {}, interrupt);
  game.Photograph("full_lives");
  game.Tap("OutOfLivesDialog/Ok");
  game.Tap("Dialog/Ok");
  NavigationManager::Find<CurrencyPurchaseDialog>()->Show(OffersDB::instance(), interrupt);
  game.Tap("CurrencyPurchaseDialog/Close");
  game.Tap("Dialog/Ok");
  EXPECT_EQ(NavigationManager::instance()->history().size(), 1u);
}

TEST(AroundAStage, TheThirdWinOpensAGiftWhoseFreeHourSavesLives) {
  HomeJourney game;
  // Two stages are passed, so the coming win is the third and fills the gift bar.
  game.SkipToStage(2);
  EXPECT_EQ(game.TextOf("GiftBar"), "2/3");
  game.Tap("Home/Play");
  game.WinStage();
  const int won = std::stoi(game.TextOf("WinScreen/Coins/Purse"));
  game.Tap("WinScreen/Tap");
  EXPECT_EQ(game.TextOf("WinScreen/StandIn/Coins"), "100") << "the gift box hides the home screen's counters";
  game.StepSeconds(0.6f);
  game.Screenshot("gift_flight");
  game.StepSeconds(0.6f);
  EXPECT_EQ(game.TextOf("WinScreen/StandIn/Coins"), std::to_string(100 + won));
  game.WaitUntilGone("WinScreen");
  game.Photograph("gift_closed");
  game.Tap("GiftBoxScreen/Catcher");
  game.Photograph("gift_open");
  EXPECT_TRUE(game.Reads("1hr"));
  game.Tap("GiftBoxScreen/Catcher");

  EXPECT_THAT(game.TextOf("Home/Lives/Label"), testing::StartsWith("59:"));
  // The next gift takes five stages, counted from zero again.
  EXPECT_EQ(game.TextOf("GiftBar"), "0/5");
  game.Photograph("home_free_energy");
  game.Tap("Home/Play");
  game.LoseStage();
  // The free hour is running, so this loss costs nothing.
  EXPECT_EQ(LivesNow(), 5);
}

// From the foot of the lowest row that the leave dialog shows to the foot of its panel.
float RoomBeneathTheLeaveDialogsContent(HomeJourney& game) {
  const std::string lowest = game.IsShown("ExitGameConfirmDialog/Cost") ? "Cost" : "Well";
  return game.Find("ExitGameConfirmDialog/" + lowest)->rect().worldCorners()[0].y -
         game.Find("ExitGameConfirmDialog/Panel")->rect().worldCorners()[0].y;
}

// Leaving after a move does not give back the life that the start took, and free lives took none. What lives
// became in play changes neither. Without the life line the dialog keeps no room for it.
TEST(AroundAStage, LeavingWarnsOfALostLifeOnlyWhenTheStartTookOne) {
  using Item = PlayerInventory::Item;
  const auto freeHour = [] { PlayerInventory::instance().BuyTimedItem(Item::FreeEnergyLimited, 1h); };
  // The first function runs before Play is tapped and the second after the first move; an empty
  // one means that nothing changes then. The expected loss follows from the lives at the start
  // alone.
  const struct {
    const char* lives;
    std::function<void(HomeJourney&)> atStart, inPlay;
    bool isLifeLost;
  } cases[] = {
      {"to spend", {}, {}, true},
      {"free for an hour", [&](HomeJourney&) { freeHour(); }, {}, false},
      {"free for an hour that ends in play", [&](HomeJourney&) { freeHour(); },
       [](HomeJourney& game) { game.clock->Advance(61min); }, false},
      {"made free in play", {}, [&](HomeJourney&) { freeHour(); }, true},
      {"free for good",
       [](HomeJourney&) { PlayerInventory::instance().BuyItem(Item::FreeEnergy, false); },
       {},
       false},
  };
  std::optional<float> roomBeneathTheLifeLine;
  for (const auto& [lives, atStart, inPlay, isLifeLost] : cases) {
    SCOPED_TRACE(lives);
    // Created anew for each case, so that all of them start from 5 lives and no free hour carries
    // over.
    HomeJourney game;
    if (atStart) atStart(game);
    game.Tap("Home/Play");
    game.MakeFirstMove();
    if (inPlay) inPlay(game);
    game.PressExit();
    game.WaitFor("ExitGameConfirmDialog/Quit");
    EXPECT_EQ(game.Reads("You will lose a life."), isLifeLost);
    EXPECT_EQ(game.IsShown("ExitGameConfirmDialog/Heart"), isLifeLost);
    game.Photograph(isLifeLost ? "exit_stage_life_lost" : "exit_stage_no_life_lost");
    const float room = RoomBeneathTheLeaveDialogsContent(game);
    // The first case shows the life line, so its room becomes the measure that the later cases,
    // with or without the line, must match.
    if (!roomBeneathTheLifeLine) roomBeneathTheLifeLine = room;
    EXPECT_FLOAT_EQ(room, *roomBeneathTheLifeLine);
    game.Tap("ExitGameConfirmDialog/Quit");
    game.WaitFor("PreGameDialog");
    EXPECT_EQ(LivesNow(), isLifeLost ? 4 : 5);
  }
}

TEST(AroundAStage, AGiftIsGrantedOnceThoughItsBoxIsCovered) {
  HomeJourney game;
  game.SkipToStage(3);
  game.Photograph("home_gift_due");
  game.Tap("GiftBar/Collect");
  // The coins are granted by the tap on Collect, before the box is opened. Covering the box and
  // then tapping through it must leave them at 200.
  EXPECT_EQ(HomeJourney::coins(), 200);
  NavigationManager::instance()->Push(Dialog::instance());
  NavigationManager::instance()->Pop();
  game.Tap("GiftBoxScreen/Catcher");
  game.Tap("GiftBoxScreen/Catcher");
  EXPECT_EQ(game.TextOf("Home/Coins"), "200");
  EXPECT_FALSE(game.IsShown("GiftBar/Collect"));
}

TEST(AroundAStage, DailyGiftsFollowOneAnotherAndTheLastRepeats) {
  HomeJourney game;
  // The index counts from zero, so 5 is the gift of day 6.
  GiftsDefinitionDB::instance()->dailyGifts.SetCurrentGiftIndex(5);
  for (const char* title : {"Day 6 gift", "Day 7 gift", "Day 7 gift"}) {
    NavigationManager& nav = *NavigationManager::instance();
    nav.Push(nav.GetObjectByName("DailyGiftsScreen")->layerObject);
    // True in the first round only, since each gift adds coins, so the picture is taken once.
    if (HomeJourney::coins() == 100) game.Photograph("daily_gifts");
    game.Tap("DailyGiftsScreen/Tap");
    EXPECT_EQ(game.TextOf("GiftBoxScreen/Title"), title);
    game.Tap("GiftBoxScreen/Catcher");
    game.Tap("GiftBoxScreen/Catcher");
    game.WaitFor("Home");
  }
  // The gift of day 6 brings 150 and that of day 7 brings 250, which is granted twice because the
  // last one repeats.
  EXPECT_EQ(HomeJourney::coins(), 100 + 150 + 250 + 250);
}

TEST(AroundAStage, AFinishedRoomIsCheeredAndThenRewarded) {
  HomeJourney game;
  NavigationManager::Find<WellDoneScreen>()->Show({"Room Complete", [] {
                                                     // The cheering screen is popped before the gift box
                                                     // goes up, otherwise it would remain beneath it in
                                                     // the history.
                                                     NavigationManager::instance()->Pop();
                                                     NavigationManager::Find<GiftBoxScreen>()->Show(
                                                         {.title = "Room Complete"});
                                                   }});
  game.Photograph("well_done");
  game.Tap("GiftBoxScreen/Catcher");
  game.Photograph("gift_of_every_kind");
  EXPECT_EQ(HomeJourney::coins(), 1100);
  EXPECT_EQ(PlayerInventory::instance().OwnedCount(NXMatch3::PowerupType::PowerHammer), 3);
}

TEST(AroundAStage, TheTenthWinAsksForARatingAndYesEndsTheAsking) {
  HomeJourney game(HomeJourney::WithStore());
  // Gifts fall due at 3 stages and, five later, at 8. Claiming that one keeps a gift box from
  // coming up around the tenth win.
  GiftsDefinitionDB::ClaimGift(8);
  game.SkipToStage(9);
  game.Tap("Home/Play");
  game.WinStage();
  game.CollectWin();
  game.Photograph("rating");
  EXPECT_TRUE(game.Reads("Are you enjoying Rivetta?"));
  game.Tap("RatingScreen/Yes");
  // Follows the answer at once and must be ignored. The same tap counts after the photograph,
  // which lets enough time pass.
  game.Tap("RatingScreen/Continue");
  game.Photograph("rating_cheer");
  EXPECT_TRUE(game.Reads("Wohoo!!!")) << "a tap that came too early counted";
  game.Tap("RatingScreen/Continue");
  game.StepSeconds(0.5f);
  EXPECT_TRUE(game.Reads("Please leave us a Rating") && game.Reads("Later"));
  game.Tap("RatingScreen/Yes");
  game.WaitUntilGone("RatingScreen");
  EXPECT_EQ(game.log.Count("rating page of google"), 1);

  // The restart checks that the answer was stored and not merely remembered while the game ran.
  game.Stop();
  game.StartAtHome();
  EXPECT_FALSE(RateCallerSettings::instance()->ShouldShow(30));
}

}  // namespace

}  // namespace rivetta
