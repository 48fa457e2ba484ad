/*
 * Plays small scripted boards through the level screen and checks the dialogs that interrupt play:
 * announcements near the last moves, the sale of moves and powerups, giving up and leaving. The
 * fixture holds one LevelJourney with replaced prices, so the coin sums follow from its own JSON.
 * Tests that depend on coins or owned powerups set them before starting a level, then make the
 * scripted red and blue matches. Outcomes are read from the text on screen, the coin balance and
 * game.result, which stays empty while a run goes on.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "journeys/level/Levels.h"
#include "meta/inventory/PlayerInventory.h"

namespace rivetta::NXMatch3 {
namespace {

using testing::HasSubstr;

class LevelDialogs : public testing::Test {
 protected:
  // One red match meets the red goal, but 12 greens are out of reach: the board holds three green
  // chips and nothing refills. No run is won by accident, and the dialogs show 12 as what is left.
  void Play(int moves) {
    game.Play(RedsAndBlues(moves, {Collect(ItemColor::Red, 3), Collect(ItemColor::Green, 12)}));
  }

  // The first offer is 1 move for 100, the next 5 moves and a Bomb for 900. A pack of 3 Hammers
  // costs 180, a PowerHammer 360. The balances in the tests are chosen around these prices, so a
  // change here has to be carried into them.
  LevelJourney game{{.replacements = {
                         {"BuyMovesPricesConfig", R"({"offers": [
                           {"movesCount": 1, "price": {"cost": 100}},
                           {"movesCount": 5, "price": {"cost": 900}, "powerups": [{"powerupType": "Bomb"}]}]})"},
                         {"PowerupsDB", R"({"powerups": [
                           {"type": "Hammer", "name": "Hammer", "description": "Tap any piece to smash it!",
                            "buyQuanitty": 3, "buyPrice": {"cost": 180}},
                           {"type": "PowerHammer", "name": "Power Hammer", "buyPrice": {"cost": 360}}]})"}}}};
};

TEST_F(LevelDialogs, TheLastFiveMovesAreAnnouncedAndOwnedPowerupsSuggestedForTheLastThree) {
  Play(6);
  MatchReds(game);
  EXPECT_EQ(game.TextOf("MovesBanner"), "5 Moves");
  game.StepSeconds(0.5f);
  game.Screenshot("level_moves_banner");
  game.WaitUntilGone("MovesBanner");

  // One hammer is owned, so there is something to suggest, and 2 moves less the match leave 1,
  // which is within the last three.
  PlayerInventory::instance().SetOwned(PowerupType::Hammer, 1);
  Play(2);
  MatchReds(game);
  game.WaitFor("PowerupsPanel/Arrow");
  game.Settle();
  game.Screenshot("level_hammer_suggested");
}

TEST_F(LevelDialogs, MovesAreSoldAtRisingPricesToAPlayerWhoCanPay) {
  // 150 pays for the first offer and leaves 50. The single move bought is then used up by the blue
  // match, which brings on the second, dearer offer.
  LevelJourney::SetCoins(150);
  Play(1);
  MatchReds(game);
  EXPECT_EQ(game.TextOf("OutOfMovesDialog/Goals"), "12");
  EXPECT_THAT(game.TextOf("OutOfMovesDialog/Buy"), HasSubstr("100"));
  game.Tap("OutOfMovesDialog/Buy");
  EXPECT_EQ(game.TextOf("GoalsPanel/Moves/Count"), "1");
  EXPECT_EQ(LevelJourney::coins(), 50);

  MatchBlues(game);
  EXPECT_EQ(game.TextOf("OutOfMovesDialog/Moves"), "+5");
  EXPECT_EQ(game.TextOf("OutOfMovesDialog/Powerup"), "+1");
  game.Settle();
  game.Screenshot("out_of_moves");
  // The price is now 900 and only 50 coins are left, so the tap leads to the shop and takes
  // nothing.
  game.Tap("OutOfMovesDialog/Buy");
  game.WaitFor("CurrencyPurchaseDialog");
  EXPECT_EQ(LevelJourney::coins(), 50);

  // Coins that arrive while the shop is open must show in the offer waiting beneath it, which can
  // then be paid: 1000 - 900 = 100.
  LevelJourney::SetCoins(1000);
  game.PressBack();
  EXPECT_EQ(game.TextOf("OutOfMovesDialog/Coins"), "1000");
  game.Tap("OutOfMovesDialog/Buy");
  EXPECT_EQ(game.TextOf("GoalsPanel/Moves/Count"), "5");
  EXPECT_EQ(LevelJourney::coins(), 100);
  EXPECT_FALSE(game.result);
}

TEST_F(LevelDialogs, GivingUpLosesTheStageThoughBoardsAreLeft) {
  // The boards share one budget, here 1 + 0 moves, and a match brings three of the nine reds. The
  // first match therefore leaves the stage out of moves before its second board is reached.
  game.Play({.levelsList = {RedsAndBlues(1, {Collect(ItemColor::Red, 9)}), RedsAndBlues(0, {})},
             .giftBoosterLevel = 2});
  game.WaitUntil("the first board", [&] { return game.board().gameStarted; });
  MatchReds(game);
  game.WaitFor("OutOfMovesDialog");
  game.PressBack();
  game.Settle();
  game.Screenshot("out_of_moves_streak");
  game.Tap("OutOfMovesDialog/GiveUp");
  game.Step();
  ASSERT_TRUE(game.result);
  EXPECT_FALSE(game.result->isWin);
  // The loss is recorded on the board that was in play as well as in the result, and both must
  // name the same stage.
  const GameProgress& first = game.screen().stageState()->gameProgressList.front();
  EXPECT_EQ(game.result->game, first.game);
  ASSERT_TRUE(first.completeParams);
  EXPECT_FALSE(first.completeParams->isWin);
  EXPECT_EQ(first.completeParams->stageState, game.result->stageState);
}

TEST_F(LevelDialogs, AHammerIsBoughtAimedAndSpent) {
  LevelJourney::SetCoins(200);
  PlayerInventory::instance().SetOwned(PowerupType::Hammer, 0);
  Play(20);
  EXPECT_EQ(game.TextOf("PowerupsPanel/Count"), "+");
  game.Tap("PowerupsPanel/Hammer");
  EXPECT_EQ(game.TextOf("BuyPowerupDialog/Quantity"), "x3");
  EXPECT_EQ(game.TextOf("BuyPowerupDialog/Price"), "180");
  game.Settle();
  game.Screenshot("buy_powerup");
  game.Tap("BuyPowerupDialog/Buy");
  EXPECT_EQ(game.TextOf("PowerupsPanel/Count"), "3");
  EXPECT_EQ(LevelJourney::coins(), 20);

  game.Tap("PowerupsPanel/Hammer");
  game.Settle();
  game.Screenshot("level_aiming");
  // Aiming alone spends nothing, so the count is still 3 after a cancel. Only the tap on a cell
  // below takes one.
  game.Tap("PowerupPlacement/Cancel");
  EXPECT_EQ(game.TextOf("PowerupsPanel/Count"), "3");

  game.Tap("PowerupsPanel/Hammer");
  game.Tap(game.Cell({2, 3}));
  game.StepSeconds(0.4f);
  game.Screenshot("level_hammer");
  game.WaitForRest();
  EXPECT_EQ(game.TextOf("PowerupsPanel/Count"), "2");
  // The cell is in the top row and nothing refills, so it stays empty. A powerup is not a move
  // either, so all 20 remain.
  EXPECT_EQ(game.board().GetSlot({2, 3})->chip(), nullptr);
  EXPECT_EQ(game.TextOf("Moves/Count"), "20");
}

TEST_F(LevelDialogs, APackThatCannotBePaidLeadsToTheShopAndBackIntoTheLevel) {
  // One coin short of the PowerHammer's 360.
  LevelJourney::SetCoins(359);
  Play(20);
  game.Tap("PowerupsPanel/PowerHammer");
  game.Tap("BuyPowerupDialog/Buy");
  game.WaitFor("CurrencyPurchaseDialog");
  game.PressBack();
  game.WaitFor("GameScreen");
  game.Settle();
  EXPECT_EQ(LevelJourney::coins(), 359);
  EXPECT_EQ(PlayerInventory::instance().OwnedCount(PowerupType::PowerHammer), 0);
  // The level must still take input after the detour: this match brings 20 moves down to 19.
  MatchReds(game);
  game.WaitForRest();
  EXPECT_EQ(game.TextOf("Moves/Count"), "19");
}

// A finished stage is let go too, though its boards' results name it.
TEST_F(LevelDialogs, ExitAsksOnlyOnceAMoveHasBeenMade) {
  Play(20);
  // Back does not leave the level. Exit does, and at once, since no move has been made yet.
  game.PressBack();
  EXPECT_FALSE(game.result);
  game.PressExit();
  ASSERT_TRUE(game.result);
  EXPECT_FALSE(game.result->isWin);
  // Held weakly, so that the test does not itself keep the stage alive.
  const std::weak_ptr<const StageState> stage = game.screen().stageState();

  Play(20);
  EXPECT_TRUE(stage.expired());
  MatchReds(game);
  game.WaitForRest();
  game.Tap("Menu/Toggle");
  game.StepSeconds(0.5f);
  game.Screenshot("level_menu");
  game.Tap(game.Cell({0, 0}));
  game.PressExit();
  EXPECT_EQ(game.TextOf("ExitGameConfirmDialog/Goals"), "12");
  game.Settle();
  game.Screenshot("exit_level");
  game.PressBack();
  game.Tap("ExitGameConfirmDialog/Close");
  MatchBlues(game);
  game.WaitForRest();
  // Only the two matches cost moves, 20 to 18. The tap on the board and the dismissed question
  // cost none.
  EXPECT_EQ(game.TextOf("Moves/Count"), "18");
  EXPECT_FALSE(game.result);

  game.PressExit();
  game.Tap("ExitGameConfirmDialog/Quit");
  game.Step();
  ASSERT_TRUE(game.result);
  EXPECT_FALSE(game.result->isWin);
}

// Only the screen that starts a stage charges a life for it. This journey's charges none, as the editor's
// play-test does not, so leaving forfeits none.
TEST_F(LevelDialogs, LeavingARunThatTookNoLifeWarnsOfNone) {
  Play(20);
  MatchReds(game);
  game.WaitForRest();
  game.PressExit();
  // The dialog has to be up before the checks that something is absent from it, or they would pass
  // with nothing shown.
  game.WaitFor("ExitGameConfirmDialog/Quit");
  EXPECT_FALSE(game.Reads("You will lose a life."));
  EXPECT_FALSE(game.IsShown("ExitGameConfirmDialog/Heart"));
  game.Tap("ExitGameConfirmDialog/Close");
  EXPECT_FALSE(game.result);
}

// Its boards linger until the end of the frame, by when the screen's budget of moves is gone. Its stage is
// let go once the next one is shown, though it holds the runner that was still waiting for its board.
TEST_F(LevelDialogs, NoOfferIsMadeForALevelThatWasPoppedInPlay) {
  Play(20);
  const std::weak_ptr<const StageState> stage = game.screen().stageState();
  // Popping the screen directly skips the question that PressExit would ask after a move, and ends
  // the level with its run unfinished.
  NavigationManager::instance()->Pop(false);
  game.Step(2);
  EXPECT_FALSE(game.IsShown("OutOfMovesDialog"));
  Play(20);
  EXPECT_TRUE(stage.expired());
}

}  // namespace
}  // namespace rivetta::NXMatch3
