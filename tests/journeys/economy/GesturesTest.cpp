/*
 * Plays two gestures on a running home screen: dragging a card to buy something, and tapping to
 * collect a money reward. The drag tests share a fixture whose component is both the item on offer
 * and the panel's listener, so its two counters tell which callback the panel made. The pickup
 * test measures against the counters of the home screen itself to check where the stars land.
 */
#include <gtest/gtest.h>

#include "HomeJourney.h"
#include "match3/view/screen/TutorialHandController.h"
#include "meta/currency/CurrencyPanel.h"
#include "meta/drag/ConfirmPurchasePanel.h"
#include "meta/layouts/HomeWidgets.h"
#include "meta/rewards/MoneyPickupAnimation.h"

namespace rivetta {

namespace {

class RoomWithASofa : public Component, public IPurchasableItem, public IConfirmPurchaseScreen {
 public:
  explicit RoomWithASofa(GameObject& home)
      : panel(AddConfirmPurchasePanel(home)), hand(NXMatch3::AddTutorialHand(home)) {}

  void Offer() {
    // The confirm callback switches the panel's object off, so it has to be active again before
    // the panel can be shown for another offer.
    panel.gameObject().SetActive(true);
    panel.Show(this, this);
  }

  Description purchaseDescription() const override { return sofa; }
  Vec2 iconHandlePosition() const override { return {-200, -100}; }
  Vec3 TransformPSDToWorldPoint(Vec2 point) const override { return {point, 0}; }
  NXMatch3::TutorialHandController& tutorialHand() const override { return hand; }
  void ConfirmPurchasePanelCallback_OnClosed() override { ++cancelled; }
  void ConfirmPurchasePanelCallback_OnConfirm(IPurchasableItem&) override {
    ++bought;
    panel.gameObject().SetActive(false);
  }

  ConfirmPurchasePanel& panel;
  NXMatch3::TutorialHandController& hand;
  Description sofa{"Comfy sofa", "sofa", {2, CurrencyType::diamonds}};
  int bought = 0;
  int cancelled = 0;
};

class DragToBuy : public testing::Test {
 protected:
  bool isHandShown() const { return room.hand.gameObject().activeSelf(); }

  HomeJourney game;
  // Members are initialised in the order of their declaration, so the game has to stay above the
  // room and the target, which both use it.
  RoomWithASofa& room = game.WaitFor("Home").AddComponent<RoomWithASofa>(game.WaitFor("Home"));
  const Vec2 target = game.ScreenPointOf({-200, -100, 0});
};

TEST_F(DragToBuy, OnlyADropOnTheTargetBuys) {
  room.Offer();
  game.Photograph("drag_panel");
  EXPECT_EQ(game.TextOf("ConfirmPurchase/Cost"), "2");
  const Vec3 home = game.WaitFor("ConfirmPurchase/Card").position();
  EXPECT_TRUE(home.x > -200 && home.y > -100) << "the card lies towards the middle of the screen";

  // A drop 175 to the right of the target misses and sends the card home, while one 165 to the
  // right buys. The edge of the accepted area lies between the two.
  game.Drag("ConfirmPurchase/Card", target + Vec2{175, 0});
  EXPECT_EQ(room.bought, 0);
  EXPECT_EQ(game.WaitFor("ConfirmPurchase/Card").position(), home);

  // Pressing, moving and releasing are separate steps here because the highlight can only be
  // checked while the card is still held.
  game.Press("ConfirmPurchase/Card");
  game.MoveTo(target + Vec2{165, 0}, 0.3f);
  game.StepSeconds(0.1f);
  game.Screenshot("drag_panel_over_target");
  EXPECT_TRUE(game.IsShown("ConfirmPurchase/Highlight"));
  game.Release();
  EXPECT_EQ(room.bought, 1);
  EXPECT_FALSE(isHandShown());
}

TEST_F(DragToBuy, ATapOnTheCardShowsTheHandAndOneBesideItCancels) {
  // At a price of 1 the cost label stays hidden, whereas the fixture's price of 2 shows it.
  room.sofa.price.cost = 1;
  room.Offer();
  game.StepSeconds(1);
  EXPECT_FALSE(game.IsShown("ConfirmPurchase/Cost") || isHandShown());
  game.Tap("ConfirmPurchase/Card");
  EXPECT_TRUE(isHandShown());
  game.Tap(Vec2{1100, 400});
  EXPECT_EQ(room.cancelled, 1);
  EXPECT_FALSE(game.IsShown("ConfirmPurchase") || isHandShown());

  // With autoSelect the hand comes up without a tap on the card.
  room.sofa.autoSelect = true;
  room.Offer();
  game.StepSeconds(1);
  EXPECT_TRUE(isHandShown());
}

TEST(MoneyPickup, WaitsForATapAfterPoppingUpAndThenFliesToTheCounters) {
  HomeJourney game;
  GameObject& home = game.WaitFor("Home");
  const CurrencyPanel& counters = *home.GetComponentInChildren<CurrencyPanel>();
  MoneyPickupAnimation& pickup = AddMoneyPickup(home);
  int completed = 0;
  pickup.Show({8, 1, counters.starsDisplay()->currencySymbol, counters.coinsDisplay()->currencySymbol,
               [&] { ++completed; }});
  // This tap comes before the reward has popped up and must not collect it: the texts are still
  // there two seconds later.
  game.Tap(Vec2{640, 360});
  game.StepSeconds(2);
  game.Screenshot("money_pickup");
  EXPECT_TRUE(game.Reads("Design Star") && game.Reads("8"));

  // Taken while the group is on screen, because its final position is compared after the pickup
  // has gone.
  const GameObject& stars = game.WaitFor("MoneyPickup/Group");
  game.Tap(Vec2{640, 360});
  game.WaitUntilGone("MoneyPickup");
  EXPECT_EQ(completed, 1);
  EXPECT_LT(glm::distance(stars.position(), counters.starsDisplay()->currencySymbol->position()), 0.1f);
}

}  // namespace

}  // namespace rivetta
