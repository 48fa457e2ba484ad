/*
 * Takes the shop and the purchase screen through sales with a store, without one and with a store
 * that does not answer. Some tests buy by tapping cards, others fire the store's signals directly,
 * so that an answer arrives at the moment they need. A new game holds 100 coins, which is the base
 * of the sums checked here. The length of the navigation history serves as a check for leftover
 * screens: 1 means that just the home screen remains.
 */
#include <gtest/gtest.h>

#include "HomeJourney.h"
#include "app/dialogs/Dialog.h"
#include "engine/scene/World.h"
#include "engine/ui/Label.h"
#include "meta/currency/CurrencyPanel.h"
#include "meta/inventory/PlayerInventory.h"
#include "meta/shop/CurrencyPurchaseDialog.h"
#include "meta/shop/cards/CurrencyPurchaseDialogCard.h"
#include "meta/store/InAppPurchaseConfirmScreen.h"
#include "services/storage/NXPlayerSettings.h"

namespace rivetta {

namespace {

// Searches active cards only, so a product whose card is not active at the moment ends in the
// exception, just like an unknown one.
GameObject& CardOf(HomeJourney& game, std::string_view productId) {
  for (auto* card : game.WaitFor("CurrencyPurchaseDialog")
                        .GetComponentsInChildren<CurrencyPurchaseDialogCard>(Search::ActiveOnly)) {
    if (card->product->productID == productId) return card->gameObject();
  }
  throw std::runtime_error("The shop has no card for " + std::string(productId));
}

std::size_t CardsInShop(HomeJourney& game) {
  return game.WaitFor("CurrencyPurchaseDialog")
      .GetComponentsInChildren<CurrencyPurchaseDialogCard>(Search::ActiveOnly)
      .size();
}

void OpenShop(HomeJourney& game) {
  game.Tap("Home/Shop");
  game.StepSeconds(1);
}

void BuyFromShop(HomeJourney& game, std::string_view productId) {
  OpenShop(game);
  game.Tap(CardOf(game, productId));
  // The shop being gone does not mean that the purchase is complete: right after this call a buyer
  // can still have the old number of coins.
  game.WaitUntilGone("CurrencyPurchaseDialog");
}

TEST(Shop, SellsCoinsFromItsSecondPage) {
  HomeJourney game(HomeJourney::WithStore());
  OpenShop(game);
  game.Screenshot("shop_first_page");
  EXPECT_EQ(CardsInShop(game), 5u);
  game.Tap("CurrencyPurchaseDialog/Next");
  game.StepSeconds(1.5f);
  // Next raises the number of active cards from 5 to 7 and then disappears, as nothing is left to
  // unfold.
  EXPECT_EQ(CardsInShop(game), 7u);
  EXPECT_FALSE(game.IsShown("CurrencyPurchaseDialog/Next"));
  game.Drag(Vec2{900, 300}, Vec2{300, 300});
  game.StepSeconds(1);
  game.Screenshot("shop_all_offers");
  EXPECT_LT(game.ScreenPointOf(CardOf(game, "coins_30000").position()).x, 1160);
  EXPECT_TRUE(game.Reads("1 000") && game.Reads("$0.99"));

  game.Tap(CardOf(game, "coins_1000"));
  game.WaitFor("InAppPurchaseConfirmScreen/Confetti");
  EXPECT_TRUE(game.Reads("Purchased"));
  game.StepSeconds(1.5f);
  game.Screenshot("purchased");
  // Back must not cut the purchase screen short. It is still up 1.8 seconds later and then gives
  // way to the home screen without further input.
  game.PressBack();
  game.StepSeconds(1.8f);
  EXPECT_TRUE(game.IsShown("InAppPurchaseConfirmScreen"));
  game.WaitFor("Home", 20);
  EXPECT_EQ(game.TextOf("Home/Coins"), "1100");
}

TEST(Shop, APurchaseThatTheGameQuitBeforeIsGrantedAtTheNextStartOnly) {
  HomeJourney game(HomeJourney::WithStore());
  BuyFromShop(game, "master_bundle");
  // The rest of the test makes sense only if the purchase is still ungranted when the game stops,
  // hence an assertion that ends the test.
  ASSERT_EQ(HomeJourney::coins(), 100);

  // The first start grants the bundle, 100 + 10 000 coins and 5 boosters, and shows the purchase
  // screen. The second must change neither number and show nothing, or the bundle would have been
  // granted twice.
  for (const bool isFirstStart : {true, false}) {
    game.Stop();
    game.StartAtHome();
    EXPECT_EQ(game.IsShown("InAppPurchaseConfirmScreen"), isFirstStart);
    if (isFirstStart) game.Photograph("purchased_bundle");
    EXPECT_EQ(HomeJourney::coins(), 10'100);
    EXPECT_EQ(PlayerInventory::instance().OwnedCount(NXMatch3::BoosterType::DiscoBooster), 5);
  }
}

TEST(Shop, WithoutAStoreABuySaysSoAndTheShopStays) {
  HomeJourney game;
  OpenShop(game);
  EXPECT_TRUE(game.Reads("- Buy -"));
  for (const char* productId : {"starter_kit", "coins_1000"}) {
    SCOPED_TRACE(productId);
    game.Tap(CardOf(game, productId));
    game.WaitFor("Dialog/Ok");
    EXPECT_TRUE(game.Reads("The store is not available."));
    // The count is exact, so a tap that were handled twice would fail here.
    EXPECT_EQ(game.log.Count(std::string(productId) + " cannot be bought"), 1);
    game.Settle();
    game.Screenshot("shop_without_store");
    game.Tap("Dialog/Ok");
    EXPECT_FALSE(game.IsShown("Dialog"));
    EXPECT_FALSE(game.IsShown("InAppPurchaseConfirmScreen"));
    EXPECT_EQ(CardsInShop(game), 5u);
  }
  EXPECT_EQ(HomeJourney::coins(), 100);
  game.Tap("CurrencyPurchaseDialog/Close");
  game.WaitUntilGone("CurrencyPurchaseDialog");
  EXPECT_EQ(NavigationManager::instance()->history().size(), 1u);
}

TEST(Shop, ThePurchaseScreenAsksOnceThoughItIsCovered) {
  // A simulated store that gives no answer keeps the purchase screen waiting until the test itself
  // confirms.
  HomeJourney game({.settings = R"({"simulatedStore": {"outcome": "NoAnswer"}})"});
  BuyFromShop(game, "coins_1000");
  game.Photograph("purchase_waiting");
  // Covering and uncovering the screen, and then pausing and resuming the world, are moments at
  // which it could ask the store again. A second grant would make the counter read 2100 instead of
  // 1100.
  NavigationManager::instance()->Push(Dialog::instance());
  NavigationManager::instance()->Pop();
  game.Tap("InAppPurchaseConfirmScreen/Close");

  game.world().SetPaused(true);
  game.world().SetPaused(false);
  game.Tap("InAppPurchaseConfirmScreen/Confirm");
  EXPECT_EQ(game.TextOf("Home/Coins"), "1100");
}

TEST(Shop, AnAnswerThatComesWhileThePurchaseScreenIsCoveredEndsItAndLeavesTheCover) {
  HomeJourney game({.settings = R"({"simulatedStore": {"outcome": "NoAnswer"}})"});
  NavigationManager& nav = *NavigationManager::instance();
  // The four rounds share one game. The two paid ones add 1000 coins each to the first 100, the
  // failed ones add nothing, and so the counter ends at 2100.
  for (const bool isModal : {false, true}) {
    for (const bool isPaid : {false, true}) {
      SCOPED_TRACE(testing::Message() << "modal " << isModal << ", paid " << isPaid);
      nav.GetObject<InAppPurchaseConfirmScreen>()->Show({InAppBackend::FindInAppForId("coins_1000")});
      nav.Push(Dialog::instance(), isModal);
      NXInAppPurchase& store = NXInAppPurchase::instance();
      isPaid ? store.purchaseComplete("coins_1000") : store.purchaseFailed("coins_1000");
      // Gives the covered purchase screen time to end. The cover must still be the current screen
      // after that.
      game.StepSeconds(4);
      ASSERT_TRUE(nav.IsCurrentScreen(Dialog::instance()));
      nav.Pop();
      game.Step(2);
      // A screen left behind would spoil the rounds that follow, so the test stops here instead of
      // going on.
      ASSERT_EQ(nav.history().size(), 1u);
    }
  }
  EXPECT_EQ(game.TextOf("Home/Coins"), "2100");
}

TEST(Shop, PurchasesThatArriveWhileHeldBackShowOnlyTheLast) {
  HomeJourney game;
  auto& screen = *NavigationManager::Find<InAppPurchaseConfirmScreen>();
  // Holding the screen back does not delay the grants: the coins are at 100 + 1000 + 3300 = 4400
  // before it resumes. It then comes up once, with the later amount, which leaves two entries in
  // the history, the home screen and itself.
  screen.SuspendShow();
  NXInAppPurchase::instance().purchaseComplete("coins_1000");
  NXInAppPurchase::instance().purchaseComplete("coins_3300");
  EXPECT_EQ(game.TextOf("Home/Coins"), "4400");
  screen.ResumeShow();
  EXPECT_EQ(game.TextOf("InAppPurchaseConfirmScreen/Amount"), "3 300");
  EXPECT_EQ(NavigationManager::instance()->history().size(), 2u);
}

TEST(Shop, APurchaseRefreshesTheCountersOfAHiddenPanelToo) {
  HomeJourney game;
  auto& panel = *game.WaitFor("Home").GetComponentInChildren<CurrencyPanel>();
  panel.Hide();
  NXInAppPurchase::instance().purchaseComplete("coins_1000");
  // Read from the label itself, since the panel is hidden and the point is that its text is kept
  // current all the same.
  EXPECT_EQ(panel.coinsDisplay()->countLabel->text(), "1100");
}

TEST(Shop, NothingThatWasUnderWayWhenItClosedGoesOnAtTheNextOpening) {
  HomeJourney game(HomeJourney::WithStore());
  OpenShop(game);
  game.Tap(CardOf(game, "starter_kit"));
  // Taps the place of a second card while the first purchase is under way. The single recorded
  // purchase at the end shows that neither this tap nor the second opening of the shop started
  // another.
  game.Tap(game.ScreenPointOf(CardOf(game, "coins_1000").position()));
  game.PressBack();
  game.Tap("InAppPurchaseConfirmScreen/Confirm");

  OpenShop(game);
  EXPECT_TRUE(game.IsShown("CurrencyPurchaseDialog"));
  EXPECT_EQ(NXPlayerSettings::instance().GetPurchases().size(), 1u);
}

TEST(Shop, LaysOutAnEmptyPageAndACardWithoutCurrency) {
  HomeJourney game;
  OffersDB offers;
  auto& shop = *NavigationManager::Find<CurrencyPurchaseDialog>();
  const auto isAllFinite = [&] {
    bool isFinite = true;
    shop.gameObject().Visit(Search::ActiveOnly, [&](GameObject& object) {
      // One infinite or NaN coordinate makes the whole length non-finite, so a single check covers
      // all three. The flag stays false once an object has failed.
      isFinite &= std::isfinite(glm::length(object.position()));
    });
    return isFinite;
  };
  // With no products a layout that divides by the number or size of its cards would produce such
  // positions.
  shop.Show(&offers);
  game.Tap("CurrencyPurchaseDialog/Next");
  game.StepSeconds(1);
  EXPECT_TRUE(isAllFinite());

  offers.products.push_back({.offer = {"Bombs", {{.useBoosterType = true, .count = 3}}}, .active = true});
  // The dialog was given a pointer to the offers, so Init picks up the product added since,
  // without another Show. That product has a booster but no currency.
  shop.Init();
  game.Step();
  EXPECT_TRUE(isAllFinite());
  EXPECT_TRUE(game.Reads("x 3"));
}

}  // namespace

}  // namespace rivetta
