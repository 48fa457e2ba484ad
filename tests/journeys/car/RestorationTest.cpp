// Restoring the shipped cars by hand, from the first visit to the carousel.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "car/carousel/ScrollableSelectCarScreen.h"
#include "car/hinges/PartHinge.h"
#include "car/screen/CarVariationPanel.h"
#include "car/variants/VariantGroup.h"
#include "engine/render/Graphics.h"
#include "engine/ui/AlphaGroup.h"
#include "meta/store/InAppPurchaseConfirmScreen.h"
#include "rooms/state/RoomsBackend.h"
#include "support/CarJourney.h"
#include "support/RoomJourney.h"

namespace rivetta {

namespace {

using WorldButton = CarVariantInteractionButton;

// The first that can be seen.
WorldButton* FindWorldButton(const std::function<bool(const WorldButton&)>& fits) {
  // A button on the far side of the car stays active itself and hides only its container, so the
  // search for active ones is not enough.
  for (auto* button :
       CarJourney::screen().gameObject().GetComponentsInChildren<WorldButton>(Search::ActiveOnly)) {
    if (button->buyButtonContanier->activeSelf() && fits(*button)) return button;
  }
  return nullptr;
}

// Turns the camera a little at each check until a fitting button faces the player. The two steps
// let the screen catch up before the button is looked up again for the caller.
WorldButton& TurnToWorldButton(CarJourney& game, const std::function<bool(const WorldButton&)>& fits) {
  game.WaitUntil("the button comes round", [&] {
    if (!FindWorldButton(fits)) game.camera().Move(50, 0);
    return FindWorldButton(fits) != nullptr;
  });
  game.Step(2);
  return *FindWorldButton(fits);
}

// Beside a 4:3 window's picture the window shows bars of its own.
TEST(CarRestoration, TheIntrosBarsRunOnToTheEdgesOfTheWindow) {
  CarJourney game{{.window = {.width = 1024, .height = 768}}};
  // Samples one column on both sides of each border. A 16:9 picture in a window of 1024 by 768 is
  // 576 high, which leaves bars of (768 - 576) / 2 = 96: rows 95 and 672 are the window's, 96 and
  // 671 the picture's.
  const auto column = [&] {
    game.engine().Draw();
    const Bitmap window = game.engine().graphics().ReadWindow({0, 0, 1024, 768});
    std::vector<Pixel> pixels;
    for (const int y : {0, 95, 96, 140, 627, 671, 672, 767}) pixels.push_back(window.At(512, y));
    return pixels;
  };
  game.OpenCarScreen();
  game.WaitFor("IntroScreen");
  game.StepSeconds(2);
  // One colour in all eight rows means that no seam shows between the intro's bars and the
  // window's.
  EXPECT_THAT(column(), testing::Each(Pixel{20, 10, 12, 255}));

  game.WaitUntilGone("IntroScreen");
  // The colour belongs to the intro and must not stay in the window's bars after it.
  EXPECT_NE(column().back(), (Pixel{20, 10, 12, 255}));
}

TEST(CarRestoration, AFirstVisitPlaysTheIntroOnceAndLaysOutTheTools) {
  CarJourney game;
  game.OpenCarScreen();
  game.Step(2);
  EXPECT_TRUE(game.IsShown("AssembleCarScreen/Loading/Bar"));
  game.Screenshot("car/loading");
  game.WaitFor("IntroScreen");
  game.StepSeconds(2);
  game.Screenshot("car/intro");
  EXPECT_FALSE(game.IsShown("AssembleCarScreen/Controls"));

  game.WaitUntilGone("IntroScreen");
  // The tools are owned as soon as the intro is over, without a task being picked.
  EXPECT_TRUE(game.Part("Tools").partInfo.isOwned());
  game.WorkUntil("AssembleCarScreen/Confetti");
  EXPECT_EQ(game.TextOf("TalkingDialog/Line"), "Tools out, sleeves up. Let's get Pippin back on the road!");
  game.StepSeconds(0.8f);
  game.Screenshot("car/praise");
  game.WorkUntilIdle();
  EXPECT_EQ(game.TextOf("AssembleCarScreen/Play/Number"), "1");
  EXPECT_TRUE(game.IsShown("Tasks/Arrow"));
  game.WaitUntilGone("AssembleCarScreen/Confetti");
  game.Screenshot("car/wreck");

  game.Restart();
  game.EnterMainScene();
  game.OpenCarScreen();
  game.WaitUntilGone("AssembleCarScreen/Loading");
  // On the second visit the screen is free right after loading: no intro and no laying out of
  // tools.
  EXPECT_FALSE(game.screen().isBusy());
}

TEST(CarRestoration, TheCarStaysLoadedButOutOfSightWhileThePlayerIsAtHome) {
  RoomJourney game;
  game.ArriveOwning({"sofa"});
  // With the intro marked as shown, the way through the garage leads straight to the car.
  RoomsBackend::instance().GetRoom("Classic")->SetIsIntroShown(true);
  game.Tap("DecorateRoomScreen/Garage");
  game.Tap("TalkingDialog/Next");
  // The handle is kept from the first visit. If going home destroyed the scene and a second visit
  // loaded another, this one would be empty at the last check.
  const Handle<CarScene> scene = CarJourney::screen().scene();
  game.Tap("AssembleCarScreen/Home");
  EXPECT_FALSE(scene->isLive());
  game.Tap("DecorateRoomScreen/Garage");
  EXPECT_TRUE(scene && scene->isLive());
}

TEST(CarRestoration, WorldButtonsFadeWhileTheCarTurnsAndWorkItsDoorsAndLabels) {
  CarJourney game;
  game.OpenCarBefore("SandBlast");
  WorldButton& door =
      TurnToWorldButton(game, [](auto& button) { return button.gameObject().name.ends_with("DoorHinge"); });
  game.Tap(door.buttonCanvas->gameObject());
  EXPECT_TRUE(door.hinge()->isOpen);

  game.Press(Vec2{300, 600});
  game.MoveTo(Vec2{1200, 600}, 1.5f);
  // Buttons are nearly transparent while the car turns under the finger.
  EXPECT_NEAR(door.buttonCanvas->alpha(), 0.1f, 0.01f);
  // The finger rests before it lifts, so the release comes from a standstill.
  game.StepSeconds(0.3f);
  game.Release();
  game.StepSeconds(1.5f);
  EXPECT_NEAR(door.buttonCanvas->alpha(), 1, 0.01f);
  // Fading and hiding are separate: the button has its full alpha back, but its container is off
  // because the turn took the door out of view.
  EXPECT_FALSE(door.buyButtonContanier->activeSelf()) << "it is on the far side now";

  game.TurnWheel(Vec2{640, 650}, 1);
  game.StepSeconds(0.5f);
  EXPECT_NEAR(game.camera().state.zoom, -0.2f, 0.01f);

  WorldButton& label = TurnToWorldButton(game, [](auto& button) { return button.infoBox().has_value(); });
  game.Tap(label.buttonCanvas->gameObject());
  // The label's text lasts about three seconds: it still reads after 2.6 s and is gone after 3.2
  // s.
  game.StepSeconds(2.6f);
  EXPECT_TRUE(game.Reads(label.infoBox()->textToShow));
  game.Screenshot("car/info");
  game.StepSeconds(0.6f);
  EXPECT_FALSE(label.isMessageShown());
}

TEST(CarRestoration, AWheelIsPickedFromTheTasksPaidForOnceAndChangedByHand) {
  CarJourney game;
  game.SetCash(5);
  game.OpenCarBefore("FrontWheel");
  game.Tap("AssembleCarScreen/Tasks");
  // Looking at the tasks and going back must neither buy anything nor leave the screen busy.
  game.PressBack();
  game.WaitUntilIdle();
  EXPECT_TRUE(game.IsShown("Tasks/Ready"));

  game.Tap(TurnToWorldButton(game, [](auto& button) {
             return button.carModelPart() == &CarJourney::Part("FrontWheel");
           }).buttonCanvas->gameObject());
  EXPECT_EQ(game.TextOf("CompletionDialog/Share"), "9%");
  GameObject& card = game.TaskCard("Change the wheel");
  // Reached through the part's own button, the dialog opens with that part's card already
  // selected.
  EXPECT_TRUE(card.FindDescendant("Selected")->activeSelf());
  game.StepSeconds(1);
  game.Screenshot("car/tasks");
  game.Tap(card);
  game.StepSeconds(0.25f);
  game.Screenshot("car/task_picked");
  // A second tap and Back while the pick is under way must neither charge twice nor call it off.
  // The cash is still 5 here and falls to 4 when the dialog closes.
  game.Tap(card);
  game.PressBack();
  EXPECT_EQ(game.cash(), 5);
  game.WaitUntilGone("CompletionDialog", 30);
  EXPECT_EQ(game.cash(), 4);
  EXPECT_FALSE(game.IsShown("AssembleCarScreen/Controls"));

  game.WorkUntil("Drag/Piece");
  game.StepSeconds(1);
  game.Screenshot("car/drag");
  const Vec2 home = game.ScreenPointOf(game.WaitFor("Drag/Piece").position());
  const Vec2 target = game.ScreenPointOf(game.WaitFor("Drag/Target").position());
  // Let go a fifth of the way along, the piece has to return to within a pixel of where it
  // started.
  game.Drag("Drag/Piece", Lerp(home, target, 0.2f));
  EXPECT_LT(glm::distance(game.ScreenPointOf(game.WaitFor("Drag/Piece", 1).position()), home), 1);
  game.Press("Drag/Piece");
  // Unclamped, so that the factor 2 really leads as far past the target as the target is from the
  // start. Lerp would stop at the target.
  game.MoveTo(LerpUnclamped(home, target, 2), 0);
  game.Release();
  EXPECT_FALSE(game.Reads("Old wheel")) << "beyond the target counts too";

  game.WorkUntilIdle();
  // Fitting the part costs nothing more: the one charge was made at the pick.
  EXPECT_EQ(game.cash(), 4);
}

TEST(CarRestoration, APurchaseThatTheStoreConfirmsLateWaitsUntilThePartIsFitted) {
  CarJourney game;
  game.OpenCarBefore("FrontWheel");
  game.PickTask("Change the wheel");
  game.WorkUntil("Drag/Piece");
  // The store's answer arrives in the middle of a drag. The drag must stay on screen, and the
  // confirmation appears only once the work is done.
  NavigationManager::Find<InAppPurchaseConfirmScreen>()->Show(
      {.productToBuy = &OffersDB::instance()->products.front(), .isProductBought = true});
  ASSERT_TRUE(game.IsShown("Drag/Piece"));
  game.WorkUntil("InAppPurchaseConfirmScreen");
  EXPECT_FALSE(game.screen().isBusy());
}

TEST(CarRestoration, SprayingRunsTheGaugeUpAndEndsOnReleaseWithTheChoiceOfPaint) {
  CarJourney game;
  game.SetCash(9);
  game.OpenCarBefore("Paint");
  game.PickTask("Spray the paint");
  game.WorkUntil("Spray/Handle");
  game.StepSeconds(1.5f);
  EXPECT_EQ(game.TextOf("Spray/Share"), "0%");
  game.Screenshot("car/spray_start");

  game.Drag("Spray/Handle", Vec2{900, 330}, 0.5f);
  game.StepSeconds(1);
  EXPECT_NE(game.TextOf("Spray/Share"), "0%");
  // The aim lies beyond the picture's right edge at 1280, so the handle has to stop there, where
  // the finger can still reach it.
  game.Drag("Spray/Handle", Vec2{1600, 330});
  EXPECT_NEAR(game.ScreenPointOf(game.WaitFor("Spray/Handle").position()).x, 1280, 0.1f)
      << "it stays within reach";
  game.Drag(Vec2{1250, 330}, Vec2{900, 330});
  game.Press("Spray/Handle");
  // The limit keeps a gauge that never fills from looping forever; the check after the loop then
  // fails.
  for (int pass = 0; pass < 200 && game.TextOf("Spray/Share") != "100%"; ++pass) {
    // Evaluates as 180 + ((pass * 83) % 400), so rows stay between 180 and 579: passes 0, 1 and 5
    // give 180, 263 and 195. As 83 and 400 have no common factor, no row comes twice in 200
    // passes.
    const auto y = static_cast<float>(180 + pass * 83 % 400);
    game.MoveTo(Vec2{1270, y}, 0.3f);
    game.StepSeconds(0.3f);
    // The second pass stops halfway so that the picture shows the spray over the car.
    game.MoveTo(Vec2{pass == 1 ? 760 : 340, y}, 0.3f);
    if (pass == 1) game.Screenshot("car/spraying");
  }
  // A full gauge does not end the spraying while the finger is down, so it is held for another
  // second before the check.
  game.StepSeconds(1);
  ASSERT_EQ(game.TextOf("Spray/Share"), "100%") << "and it waits for the release";
  game.Screenshot("car/sprayed");
  game.Release();
  game.WaitFor("AssembleCarScreen/Variations", 5);
  EXPECT_FALSE(game.IsShown("Spray/Handle"));
}

TEST(CarRestoration, ATapOnTheBodyOffersPaintWhichIsKeptAndATapBesideItCloses) {
  CarJourney game;
  game.OpenCarBefore("RoofRack");
  game.Screenshot("car/restored");
  // Beside the car a tap offers nothing; the next one, on the body, does.
  game.Tap(Vec2{640, 690});
  EXPECT_FALSE(game.IsShown("AssembleCarScreen/Variations"));
  game.Tap(Vec2{700, 340});
  game.WaitFor("AssembleCarScreen/Variations", 1);

  const CarVariationPanel& panel = *game.screen().variationPanel;
  // The last variation and its third colour, which is what the saved choice is checked against
  // after the restart.
  game.Tap(*panel.buttonPool.usedObjects.back());
  game.Tap(*panel.variationButtonPool.usedObjects.at(2));
  game.StepSeconds(1);
  game.Screenshot("car/variations");
  // Corner 2 is the upper right one: the row of choices may not reach past the widest space
  // allowed for it.
  EXPECT_LE(panel.variationContainer->rect().worldCorners()[2].x,
            panel.maxWidthContanier->rect().worldCorners()[2].x + 0.01f);
  EXPECT_FLOAT_EQ(panel.variationPanelConnectorToButton->position().x,
                  panel.buttonPool.usedObjects.back()->position().x);
  // The same point that opened the panel. The tap closes it and must not also count as a new tap
  // on the body.
  game.Tap(Vec2{700, 340});
  EXPECT_FALSE(game.IsShown("AssembleCarScreen/Variations")) << "one tap does not both close and open it";

  game.Restart();
  game.EnterMainScene();
  game.OpenCarScreen();
  game.WaitUntilIdle();
  const VariantGroup& paint = *game.car().modelInfo.GetVariantGroup("Paintwork");
  EXPECT_EQ(paint.selectedVariation(), &paint.variations.back());
  EXPECT_EQ(paint.GetSavedColor("color").value().index, 2);
}

// Expects the last part of the classic to be done or about to finish, and leaves the pickup
// loaded.
void CollectGiftsAndOpenPickup(CarJourney& game) {
  game.WorkUntil("WellDoneScreen");
  EXPECT_TRUE(game.Reads("Car Complete"));
  game.StepSeconds(1);
  game.Screenshot("car/complete");
  // Taps on until the carousel shows, since the gifts come in between and take taps of their own.
  game.WaitUntil("the carousel opens", [&] {
    game.Tap(Vec2{640, 100});
    return game.IsShown("ScrollableSelectCarScreen");
  });
  game.WaitFor("ScrollableSelectCarScreen/Unlocking");
  // The blocker covers the carousel while the car is unlocked, so the tap on the car has to wait
  // until it is gone.
  game.WaitUntilGone("ScrollableSelectCarScreen/Blocker");
  game.Screenshot("car/carousel");
  game.Tap(Vec2{640, 340});
  game.WaitUntil("the pickup shows", [&] {
    // A dialog may ask something before the pickup loads; it is accepted if it comes and not
    // required.
    if (game.IsShown("Dialog")) game.Tap("Dialog/Ok");
    return game.screen().isRoomLoaded();
  });
  EXPECT_EQ(game.car().gameObject().name, "Pickup");
}

// Does the first available task until the car is complete. An unfinished car must always have a
// task to offer, as the front of the list is taken without a check.
void DoEveryTask(CarJourney& game) {
  while (!game.car().GetProgressState().isPassed()) {
    game.WorkUntilIdle();
    const std::string task = game.car().AvailablePartsAsTasks().front()->partInfo.displayName();
    SCOPED_TRACE(task);
    game.PickTask(task);
    // After the last task the completion follows, and that is left for the caller to go through.
    if (!game.car().GetProgressState().isPassed()) game.WorkUntilIdle();
  }
}

TEST(CarRestoration, BothCarsCanBeRestoredFromStartToFinishForWhatTheCatalogueSays) {
  CarJourney game;
  // Exactly what the catalogue adds up to for both cars. A dearer part would leave a task unpaid,
  // and a cheaper one would leave cash at the end.
  game.SetCash(CarsDB::instance()->totalPriceForAllCars());
  game.OpenCarScreen();
  game.WaitFor("IntroScreen");
  DoEveryTask(game);
  CollectGiftsAndOpenPickup(game);
  game.WorkUntilIdle();
  game.Screenshot("car/pickup");
  DoEveryTask(game);
  game.WorkUntil("WellDoneScreen");
  EXPECT_EQ(game.cash(), 0);
}

TEST(CarRestoration, ClosingTheGameDuringTheLastPartStillCompletesTheCar) {
  CarJourney game;
  game.OpenCarBefore("RoofRack");
  game.Tap("AssembleCarScreen/Cars");
  game.Settle();
  game.Screenshot("car/carousel_locked");
  // Taps the neighbouring car in the carousel, which must not select it while it is locked.
  game.Tap(Vec2{1150, 340});
  game.Tap("ScrollableSelectCarScreen/Back");
  EXPECT_EQ(CarsDB::instance()->Active()->name, "Classic") << "the pickup is still locked";

  game.PickTask("Pack for a trip");
  // Restarts right after the pick, before the part is fitted. The car does not yet count as
  // passed, and opening its screen has to lead on to the completion all the same.
  game.Restart();
  game.EnterMainScene();
  ASSERT_FALSE(CarsDB::instance()->Active()->isPassed());
  game.OpenCarScreen();
  CollectGiftsAndOpenPickup(game);
}

TEST(CarRestoration, HingeLinksThatLeadNowhereArePassedOver) {
  CarJourney game;
  game.OpenCarBefore("RoofRack");
  PartHinge* door = game.car().gameObject().FindDescendant("RightDoorHinge")->GetComponent<PartHinge>();
  CarPartInfo& info = game.Part("RoofRack").partInfo;
  // An empty link among the hinges for the time of the purchase.
  info.hingesToTurnOnDuringPurchase.emplace_back();
  // The empty link stands before the real one, so the door opens only if the game skips it and
  // carries on with the list.
  info.hingesToTurnOnAfterPurchase = {{}, door};
  game.PickTask("Pack for a trip");
  game.WorkUntil("WellDoneScreen");
  EXPECT_TRUE(door->isOpen);
}

TEST(CarRestoration, InDeveloperModeTheCarComesApartAndCanBeDriven) {
  CarJourney game{{.isDeveloperMode = true}};
  game.OpenCarBefore("RoofRack");
  game.Tap("AssembleCarScreen/Explode");
  // Pulls the slider from one end towards the other, which takes the car apart.
  game.Drag(Vec2{478, 58}, Vec2{830, 58});
  game.StepSeconds(1);
  EXPECT_TRUE(game.screen().slider->isExploded());
  game.Screenshot("car/exploded");
  game.Tap("Unexplode");
  game.StepSeconds(1);
  EXPECT_FALSE(game.screen().slider->isExploded());

  game.Tap("AssembleCarScreen/Drive");
  const GameObject& driven = game.WaitFor("Vehicle/Classic");
  // Both keys stay down while the car drives, so it has to move away from the origin and turn to
  // the right at once.
  game.engine().input.SetKeyHeld(Key::Up, true);
  game.engine().input.SetKeyHeld(Key::Right, true);
  game.StepSeconds(1.5f);
  game.Screenshot("car/test_drive");
  EXPECT_GT(glm::length(driven.position()), 3);
  EXPECT_GT(driven.forward().x, 0.3f);
  // One log entry for each of the four wheels.
  EXPECT_EQ(game.log.Count("Setting Wheel visual for "), 4);
  game.Tap("TestDriveScreen/Positions");
  EXPECT_EQ(game.log.Count("GetFriendProfiles"), 1);

  // Back ends the drive, and the car of the repair screen has to be on show again.
  game.PressBack();
  game.WaitUntilIdle();
  EXPECT_TRUE(game.car().gameObject().activeInHierarchy());
}

}  // namespace

}  // namespace rivetta
