/*
 * Plays the decorating part of the game from the outside: a journey object starts the app, sets up
 * which furniture is owned, taps and drags through the interface, then reads texts, the log,
 * pictures and scene objects. Saves and scene configuration sit in singletons behind the
 * interface, so tests that change them directly go on to rebuild the view with the home screen's
 * Init, a restart or a notification before they check it. Waiting matters throughout, because
 * dialogs, markers, fades and counters change over game time; a check placed one step too early
 * sees the previous state.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/bus/NXNotificationCenter.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "match3/view/screen/TutorialHandController.h"
#include "rooms/characters/CharacterAnimationPlayer.h"
#include "rooms/characters/CharacterAvatar.h"
#include "rooms/characters/CharacterSpeachBubble.h"
#include "rooms/mirror/CharacterVisualObjectBehaviour.h"
#include "rooms/mirror/RoomCharacterScene.h"
#include "rooms/mirror/RoomSceneRenderObject.h"
#include "rooms/scene/VisualObjectVariation.h"
#include "rooms/script/DecoratingSceneConfig.h"
#include "rooms/state/RoomsBackend.h"
#include "rooms/widgets/WideAspectBars.h"
#include "services/storage/FileIOChanges.h"
#include "services/storage/NXFileIO.h"
#include "services/storage/NXPlayerSettings.h"
#include "support/RoomJourney.h"

namespace rivetta {
namespace {

using testing::ElementsAre;

// Returns a copy of the lines stored with the named object, so a test can compare them with
// messages it reads later. The object is looked up through a static call, without needing the
// journey instance.
std::vector<std::string> LinesOf(std::string_view name) {
  return RoomJourney::Object(name).visualObject.sceneObjectInfo.toSayAfterOpen;
}

// Compares the two pictures entry by entry; each comparison adds 0 or 1, so three differing
// entries give 3. The loop runs over the size of a and indexes b with it, so b must have at least
// as many entries.
int CountDifferences(const Bitmap& a, const Bitmap& b) {
  int count = 0;
  for (size_t i = 0; i < a.pixels.size(); ++i) count += a.pixels[i] != b.pixels[i];
  return count;
}

TEST(Decorating, ANewPlayerIsWelcomedAndLedThroughTheFirstPurchase) {
  RoomJourney game;
  const Image& bar = *game.WaitFor("Loading/Bar/Fill").GetComponent<Image>();
  game.WaitUntil("the bar to fill", [&] { return bar.fillAmount() > 0.5f; });
  game.Photograph("loading", 0);
  game.WaitForRoom();
  game.Photograph("intro");
  EXPECT_EQ(game.TextOf("Currencies/Stars"), "3");
  EXPECT_EQ(game.TextOf("Currencies/Coins"), "100");
  EXPECT_EQ(game.ReadMessages(), NXMatch3::Match3StagesDB::instance()->stages[0].startMessages);

  game.WaitFor("ConfirmPurchase");
  game.Photograph("first-offer", 1.8f);
  EXPECT_TRUE(game.home().tutorialHand().isLive());
  // The offer is checked again only after the tap and two steps, so that a dialog closing in
  // response would have had time to go.
  game.Tap(Vec2{60, 400});
  game.Step(2);
  EXPECT_TRUE(game.IsShown("ConfirmPurchase")) << "the first purchase cannot be declined";

  game.DragCardOntoTarget();
  // One purchase at a price of 1 takes the star counter from 3 to 2.
  EXPECT_EQ(game.log.Count("Price is 1 diamonds"), 1);
  EXPECT_EQ(game.TextOf("Currencies/Stars"), "2");
  EXPECT_TRUE(game.IsShown("StarFlight/Star"));
  game.Photograph("star-flight", 0.25f);
  game.ChooseVariation(1);
  game.Photograph("variations");
  game.CloseVariations();
  EXPECT_TRUE(game.IsShown("Confetti"));
  // The percentage counts up, so the two reads depend on their moment: 0% as the dialog appears,
  // 6% once the 1.7 photograph has been taken.
  EXPECT_EQ(game.TextOf("TextDialog/Percent"), "0%");
  game.Photograph("progress", 1.7f);
  EXPECT_EQ(game.TextOf("TextDialog/Percent"), "6%");
  EXPECT_EQ(game.ReadMessages(), LinesOf("sofa"));

  EXPECT_EQ(game.TextOf("Play/Number"), "1");
  EXPECT_EQ(game.TextOf("Footer"), game.room().groupDefinitions[0].title);
  game.WaitUntilGone("Confetti");
  game.Photograph("browsing", 0);

  // The sofa's lines were read before the restart, so a dialog here would mean that they are being
  // repeated.
  game.Restart();
  game.EnterMainScene();
  game.WaitForRoom();
  EXPECT_FALSE(game.IsShown("TextDialog"));
}

TEST(Decorating, AnOwnedObjectIsRestyledForFreeAndKeepsItsLook) {
  RoomJourney game;
  game.ArriveOwning({"sofa", "walls"});
  game.TapObject("sofa");
  game.ChooseVariation(2);
  game.Tap("Variations/Done");
  game.Step(2);
  // The count is still the 3 stars a new player starts with, which shows that changing the look of
  // an owned object costs nothing.
  EXPECT_EQ(game.stars(), 3);
  EXPECT_FALSE(game.IsShown("TextDialog"));

  game.Restart();
  game.EnterMainScene();
  game.WaitForRoom();
  // Variation 2 was chosen before the restart, so finding it live here means that the choice was
  // saved, not merely displayed.
  EXPECT_TRUE(game.Object("sofa").variations[2]->isLive());
  EXPECT_EQ(game.Object("walls").visualObject.ownedVariationIndex(), 0) << "the wall behind it was not hit";

  game.PressBack();
  EXPECT_EQ(game.TextOf("Dialog/Text"), "Exit Game?");
  game.Tap("Dialog/Yes");
  EXPECT_FALSE(game.hasQuit());
  game.PressBack();
  game.Tap("Dialog/No");
  EXPECT_TRUE(game.hasQuit());
}

// As when the cloud save takes another device's copy while the room is in view.
TEST(Decorating, SavesReplacedWhileTheRoomIsInViewAreShownAtOnce) {
  RoomJourney game;
  game.ArriveOwning({"sofa", "walls"});
  // The stars are set before the two files are read, so the copies hold 7 stars and owned walls.
  // They stand in for the other device's save.
  RoomJourney::SetStars(7);
  NXFileIO& store = NXFileIO::instance();
  const std::optional<std::string> rooms = store.Read(RoomsBackend::filename);
  const std::optional<std::string> player = store.Read(NXPlayerSettings::fileName);
  // Both optionals are dereferenced further down, so the test has to stop here if either file
  // could not be read.
  ASSERT_TRUE(rooms && player);
  // Local progress now moves away from the copies: walls not owned, 3 stars. The assertion on 3
  // proves that the view followed, as a 7 seen later would otherwise prove nothing.
  game.Object("walls").visualObject.SetIsOwned(false);
  RoomJourney::SetStars(3);
  game.home().Init();
  game.Step(2);
  ASSERT_EQ(game.TextOf("Currencies/Stars"), "3");

  // Both files are in place before the message goes out, since the message is what makes the game
  // show the replaced state. No Init call follows, so the refresh has to come from the broadcast
  // alone.
  store.Write(RoomsBackend::filename, *rooms);
  store.Write(NXPlayerSettings::fileName, *player);
  NXNotificationCenter::instance()->Broadcast(FileIOChanges::conflictResolvedMessage);
  game.Step(2);
  EXPECT_EQ(game.TextOf("Currencies/Stars"), "7");
  EXPECT_TRUE(game.Object("walls").variations[0]->isLive());
  EXPECT_FALSE(game.IsShown("wallsMarker/Buy"));
}

TEST(Decorating, ASavedVariationThatDoesNotExistCanStillBeBoughtAndChanged) {
  RoomJourney game;
  game.ArriveOwning({});
  // Puts an index with no matching variation into the save while the sofa is still unowned. Buying
  // it, tapping it and picking variation 0 must then work as usual.
  game.Object("sofa").visualObject.SetOwnedVariationIndex(9);
  game.DragCardOntoTarget();
  game.CloseVariations();
  game.ReadMessages();
  game.TapObject("sofa");
  game.ChooseVariation(0);
  EXPECT_TRUE(game.Object("sofa").variations[0]->isLive());
}

TEST(Decorating, CompletingAGroupSaysItsLineAndPopsUpTheNextOneByOne) {
  RoomJourney game;
  game.ArriveOwning({"sofa", "floor"});
  // With the sofa and floor owned, the walls are the last piece of the first group, so this
  // purchase brings both the closing line and the second group's title in the footer.
  game.Buy("walls");
  game.CloseVariations();
  EXPECT_EQ(game.ReadMessages(), game.room().groupDefinitions[0].toSayAfterGroupCompletes);
  EXPECT_EQ(game.TextOf("Footer"), game.room().groupDefinitions[1].title);

  // The markers appear in turn, so the rug's is up while the curtains' is still missing. This pair
  // of checks has to come before the wait for the curtains.
  EXPECT_TRUE(game.IsShown("rug/markers"));
  EXPECT_FALSE(game.IsShown("curtains/markers"));
  game.WaitFor("curtains/markers");
  const float before = frame::Time();
  game.WaitFor("radio/markers");
  // The radio must follow the curtains by about 0.05 seconds; anything between 0.03 and 0.07
  // passes, which leaves room for the length of a frame.
  EXPECT_NEAR(frame::Time() - before, 0.05f, 0.02f);
  EXPECT_FALSE(game.IsShown("tableMarker/Buy")) << "it waits for the rug";
  game.Photograph("second-group", 2);
}

TEST(Decorating, CharactersTalkMakeWayForAPurchaseAndMoveOnAfterIt) {
  RoomJourney game;
  game.ArriveOwning({"sofa", "floor"});
  const RoomSceneRenderObject& characters = *game.room().roomSceneRender;
  EXPECT_EQ(characters.alpha(), 0);
  EXPECT_EQ(characters.textureMaterial->color().a, 0) << "the texture shows as the characters do";
  // The running sequence is remembered by address and compared after the purchase, when a
  // different one has to be playing.
  const AnimationSequence* before = game.room().runningAnimation();
  ASSERT_NE(before, nullptr);

  const auto& bubble = *game.WaitFor("Bubbles/Bubble").GetComponent<CharacterSpeachBubble>();
  game.Photograph("characters", 1);
  EXPECT_EQ(characters.alpha(), 1);
  EXPECT_EQ(characters.textureMaterial->color().a, 1);
  EXPECT_GT(bubble.avatar->lookAtWeight, 0);
  // The bubble has to stay within 3 units of the place the room computes for its avatar, so a
  // small lag is accepted.
  EXPECT_LT(glm::distance(bubble.gameObject().position(), game.room().CharacterBubblePosition(bubble.avatar)),
            3);

  game.Tap("wallsMarker/Buy");
  // Brackets the fade-out: the characters are still partly visible after 0.1 seconds and
  // completely gone after 0.27 in total.
  game.StepSeconds(0.1f);
  EXPECT_GT(characters.alpha(), 0);
  game.StepSeconds(0.17f);
  EXPECT_EQ(characters.alpha(), 0);
  game.DragCardOntoTarget();
  game.CloseVariations();
  game.ReadMessages();
  EXPECT_NE(game.room().runningAnimation(), before);
}

TEST(Decorating, FurnitureHidesWhoeverStandsBehindItAndNobodyInFront) {
  RoomJourney game;
  game.ArriveOwningAllBut({});
  game.Photograph("finished", 2);

  // The routine is stopped before an avatar is placed by hand, so that the animation does not
  // compete with the test over the avatar.
  game.room().StopCharacterAnimation();
  CharacterAvatar& avatar = *game.room().animationPlayer->avatars.front();
  avatar.gameObject().SetActive(true);
  CharacterVisualObjectBehaviour& mirror = *game.Object("table").characterBehaviour;
  // Multiplying by (1, 0, 1) drops the height, so (2, 5, 3) becomes (2, 0, 3). The camera
  // direction below is flattened the same way and then normalized, which makes the distances plain
  // lengths along the ground.
  const Vec3 table = mirror.lookAtPosition() * Vec3(1, 0, 1);
  const Vec3 away =
      Normalized(game.room().characterScene->worldCamera->gameObject().forward() * Vec3(1, 0, 1));
  // Stands the avatar on the line through the table at the given distance, positive being further
  // from the camera. It takes one picture with the table's mirror shown and one with it hidden;
  // the number of differing pixels tells how much of the avatar the table covers.
  const auto coveredAt = [&](float distance) {
    avatar.SetPosition(table + away * distance);
    mirror.ShowGlobalVariation(0);
    game.Step();
    const Bitmap covered = game.Screenshot("room-occlusion");
    mirror.Hide();
    return CountDifferences(covered, game.Screenshot("room-no-occlusion"));
  };
  // At -1.5 the avatar is on the camera's side of the table and almost nothing may change; at 0.9
  // it is behind and a clear part must vanish. The limits of 50 and 500 leave a wide gap for small
  // rendering differences.
  EXPECT_LT(coveredAt(-1.5f), 50);
  EXPECT_GT(coveredAt(0.9f), 500);
}

TEST(Decorating, TheLastObjectCompletesTheRoomAndOpensTheNext) {
  RoomJourney game;
  game.ArriveOwningAllBut({"armchair"});
  // Cards start at the strip's second child, hence the added one: card(1), the kitchen, is child
  // 2. The strip is looked up on each call, so the helper still works after the carousel has been
  // closed and opened again.
  const auto card = [&](int index) -> GameObject& { return game.WaitFor("Strip").Child(index + 1); };
  game.Tap("Controls/Rooms");
  game.Photograph("carousel");
  game.Drag(Vec2{800, 300}, Vec2{300, 300});
  game.StepSeconds(1);
  game.Tap(card(1));
  EXPECT_TRUE(game.IsShown("ScrollableSelectRoomScreen")) << "the kitchen is locked";
  game.Tap("Back");

  game.Buy("armchair");
  game.CloseVariations();
  game.StepSeconds(1.7f);
  EXPECT_EQ(game.TextOf("TextDialog/Percent"), "100%");
  game.ReadMessages();
  game.WaitFor("WellDoneScreen");
  game.Photograph("complete", 0.8f);
  EXPECT_TRUE(game.Reads("Room Complete"));
  game.Tap("GiftBoxScreen/Catcher");
  game.Photograph("gift", 1.5f);
  game.Tap("GiftBoxScreen/Catcher");
  // A new player has 100 coins, so 400 means that 300 were added along the way. The total is read
  // only after the second tap on the gift screen.
  EXPECT_EQ(game.coins(), 400);

  game.WaitFor("Passing");
  game.Photograph("carousel-passing", 0.75f);
  game.WaitFor("Unlocking");
  game.Photograph("carousel-unlocking", 0.7f);
  game.Tap(card(1));
  // By now the kitchen's card has been tapped twice, once while locked and once after unlocking,
  // and the log holds two of these lines.
  EXPECT_EQ(game.log.Count("OPEN ROOM Kitchen"), 2);
  game.WaitForRoom();
  EXPECT_EQ(game.room().roomName(), "Kitchen");
  // The previous room's scene must be gone from the world, not just covered by the new one.
  EXPECT_EQ(game.world().FindScene("LivingRoom"), nullptr);
  game.Photograph("kitchen", 2);
  game.ArriveOwningAllBut({});
  game.Photograph("kitchen-finished", 2);
}

// Start times are read off this line.
TEST(Decorating, SaysOnceARunThatTheHomeScreenIsReady) {
  RoomJourney game;
  game.WaitForRoom();
  EXPECT_EQ(game.log.Count("Home screen ready"), 1);
  RoomsBackend::instance().SetSelectedRoomIndex(1);
  game.home().Init();
  game.WaitForRoom();
  EXPECT_EQ(game.room().roomName(), "Kitchen");

  game.Restart();
  game.EnterMainScene();
  game.WaitForRoom();
  // The log carries on across the restart, so 2 is one line per run. Had the switch to the kitchen
  // logged it again, the total would be 3.
  EXPECT_EQ(game.log.Count("Home screen ready"), 2);
}

TEST(Decorating, ARoomLeftJustBeforeItsCompletionStillGivesItsGift) {
  RoomJourney game;
  // Everything is owned but the completion has not been celebrated, as if the player had left
  // right after the last purchase. Closing the variations of any owned object then has to bring up
  // the gift.
  game.ArriveOwningAllBut({});
  game.TapObject("sofa");
  game.CloseVariations();
  game.WaitFor("GiftBoxScreen");
  EXPECT_EQ(game.coins(), 400);
}

TEST(Decorating, EveryObjectOfBothRoomsCanBeReachedBoughtAndTappedAgain) {
  RoomJourney game;
  game.SetStars(99);
  for (const int index : {0, 1}) {
    RoomsBackend::instance().SetSelectedRoomIndex(index);
    game.home().Init();
    // The vector type is spelled out on both sides because a bare braced list cannot be an operand
    // of the conditional operator.
    game.ArriveOwning(index == 0 ? std::vector<std::string>{"sofa"} : std::vector<std::string>{});
    // Spares it the celebration.
    game.room().roomBackend()->SetIsPassed(true);
    const auto& objects = game.room().visualObjectBehaviours;
    // Buys whatever is for sale until no group is left. The assertion ends the test if a group is
    // open with nothing to buy, which would otherwise dereference the end iterator.
    while (game.room().CurrentGroup()) {
      const auto next = std::ranges::find_if(
          objects, [&](const auto& each) { return each->visualObject.IsForSale(game.room()); });
      ASSERT_NE(next, objects.end());
      const std::string name = (*next)->visualObject.name;
      game.Buy(name);
      // Cycles through variations 0, 1 and 2 as the room fills: with 4 items owned it picks 1,
      // with 5 it picks 2.
      game.ChooseVariation(game.room().ownedItemsCount() % 3);
      game.CloseVariations();
      game.ReadMessages();
      game.TapObject(name);
      EXPECT_TRUE(game.IsShown(name + "/markers")) << name;
      game.CloseVariations();
    }
  }
}

TEST(Decorating, ABrokenConditionIsReportedAndTheNextSequencePlays) {
  RoomJourney game;
  auto& sequences = DecoratingSceneConfig::instance()->animations.front().animations;
  sequences[0].expressionString = "o('sofa') &&";
  // With only the sofa owned, this whole condition must come out true, negated terms included. The
  // last term uses a name that differs from the sofa's only in case.
  sequences[1].expressionString = "o('sofa') && u('walls') && !u('sofa') && !u('rug') && !o('SOFA')";
  // The error is announced before the arrival, because arriving is what gets the conditions
  // evaluated. In the raw string, \n stays a backslash followed by an n.
  game.log.ExpectError(R"(Problem with expression o('sofa') &&\nexpected)");
  game.ArriveOwning({"sofa"});
  EXPECT_EQ(game.room().runningAnimation(), &sequences[1]);
}

TEST(Decorating, AListOfScenesBringsItsBarsAndEndsWithTheCharactersRoutineInItsPlace) {
  RoomJourney game;
  game.ArriveOwning({"sofa"});
  // The scene list points to this sequence instead of holding a copy, so it has to stay alive
  // while the list plays.
  const AnimationSequence empty;
  for (AnimationSequence& each : DecoratingSceneConfig::instance()->animations.front().animations) {
    each.leaveAfterInit = false;
  }
  // Only the first of the three scenes asks for the bars, and the second is left entirely at its
  // defaults. The text holds a backslash and an n, which the dialog must show as a real line
  // break.
  game.home().StartSequence(game.home().DoShowMessageEnumerator(
      {"One\\nTwo"}, {{.animation = &empty, .showWideBars = true}, {}, {.animation = &empty}}, {}));
  EXPECT_THAT(game.ReadMessages(), ElementsAre("One\nTwo"));
  EXPECT_TRUE(game.IsShown("AspectBars"));
  game.WaitUntilGone("AspectBars");

  // Only the routine that the closing refresh started fades them out again.
  const RoomSceneRenderObject& characters = *game.room().roomSceneRender;
  // Full visibility is awaited first; waiting for zero straight away could succeed before the
  // characters had appeared at all.
  game.WaitUntil("the characters", [&] { return characters.alpha() == 1; });
  game.WaitUntil(
      "them to leave", [&] { return characters.alpha() == 0; }, 4 * Journey::patience);
}

}  // namespace
}  // namespace rivetta
