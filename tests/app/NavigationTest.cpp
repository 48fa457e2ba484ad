/*
 * Drives the navigation stack the way a player does, by pushes, pops, the back key, taps and whole
 * launches, and compares what is then visible or was tapped. ScreenStack supplies a game with
 * three registered layers. PressesUnderTheFinger builds on it with buttons that write their names
 * into taps, to show which presses are held back on things that have just appeared. StartUp goes
 * through a splash scene into a main scene, with the terms dialog in the way. Time passes only
 * when a test steps it, so the delays are exact to a frame.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>

#include "app/SplashScreen.h"
#include "app/navigation/NavigationButton.h"
#include "app/navigation/UILayer.h"
#include "app/startup/TermsGate.h"
#include "engine/input/PressGuard.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "meta/support/TermsOfServiceDialog.h"
#include "support/BareStack.h"
#include "support/UiStage.h"

namespace rivetta {
namespace {

// The order of the bases matters: HeadlessGame must be constructed before BareStack, which
// receives it, and both before the layers below are added.
class ScreenStack : public testing::Test, public HeadlessGame, public BareStack {
 protected:
  ScreenStack() : BareStack(static_cast<HeadlessGame&>(*this)) {}

  GameObject &a = AddLayer("A"), &b = AddLayer("B"), &c = AddLayer("C");
};

TEST_F(ScreenStack, AModalLayerLeavesTheOneBeneathItVisible) {
  nav.Push(a);
  nav.Push(b);
  nav.Push(c, true);
  // Pushing null changes nothing, so C is still on top of B.
  nav.Push(nullptr);
  EXPECT_EQ(visible(), "BC");
  // Takes C off without showing what is beneath, and B is left hidden as well. The next Pop
  // removes B and brings A back.
  nav.Pop(false);
  EXPECT_EQ(visible(), "");
  nav.Pop();
  EXPECT_EQ(visible(), "A");
  EXPECT_TRUE(nav.IsCurrentScreen(a));
}

TEST_F(ScreenStack, PoppingSeveralShowsOnlyTheLayerThatEndsOnTop) {
  struct Witness : Component, IRemoveFromHistoryEventListener {
    void OnEnable() override { story += "shown "; }
    void OnRemovedFromNavigationHistory() override { story += "removed "; }
    std::string story;
  };
  // B is still hidden when it gets the witness, so the story begins with the push.
  const auto& witness = b.AddComponent<Witness>();
  for (GameObject* layer : {&a, &b, &c}) nav.Push(layer);
  // Popping none is allowed and leaves C in place.
  nav.PopMultiple(0);
  EXPECT_EQ(visible(), "C");
  nav.PopMultiple(2);
  EXPECT_EQ(visible(), "A");
  // B was passed over on the way down to A. A second "shown" here would mean that it had flashed
  // up between the two pops.
  EXPECT_EQ(witness.story, "shown removed ");
  // More than the stack holds: it empties and stops.
  nav.PopMultiple(5);
  EXPECT_FALSE(nav.CurrentScreen());
}

TEST_F(ScreenStack, ALayerMayPopItselfAsItIsShownOrBeDestroyedOnTheStack) {
  struct Shy : Component {
    // Runs while Push is still showing the layer, so the stack changes in the middle of its own
    // call.
    void OnEnable() override { NavigationManager::instance()->Pop(); }
  };
  c.AddComponent<Shy>();
  for (GameObject* layer : {&a, &b, &c}) nav.Push(layer);
  EXPECT_EQ(visible(), "B");

  // The layer on top is now gone without having been popped. Both calls below have to cope with
  // that, and A comes back.
  Destroy(b);
  Step();
  nav.TryToGoBack();
  nav.Pop();
  EXPECT_EQ(visible(), "A");
}

TEST_F(ScreenStack, TheBackKeyPopsOnlyALayerThatAllowsIt) {
  const auto pressBack = [this] {
    engine().input.PressKey(Key::Escape);
    Step(2);
    return visible();
  };
  // Only the top layer's permission counts: A allows the key, but B is above it and at first has
  // no UILayer, then one that doesn't allow it.
  a.AddComponent<UILayer>().escToGoBack = true;
  nav.Push(a);
  nav.Push(b);
  EXPECT_EQ(pressBack(), "B");
  auto& layer = b.AddComponent<UILayer>();
  EXPECT_EQ(pressBack(), "B");
  layer.escToGoBack = true;
  EXPECT_EQ(pressBack(), "A");
}

TEST_F(ScreenStack, ButtonsPushByNameAndPop) {
  using enum NavigationButton::ActionType;
  auto& button = a.AddComponent<NavigationButton>();
  nav.Push(a);
  // The cases build on each other, each starting from the stack that the one before left. An
  // unknown name pushes nothing, so A stays.
  for (const auto& [action, name, expected] :
       {std::tuple{Push, "Unknown", "A"}, {PushModal, "B", "AB"}, {Pop, "", "A"}, {Push, "C", "C"}}) {
    button.action = action;
    button.screenName = name;
    button.OnClick();
    EXPECT_EQ(visible(), expected);
  }
}

// Layers with buttons that tell of their taps, and a finger that taps them.
class PressesUnderTheFinger : public ScreenStack {
 protected:
  PressesUnderTheFinger() {
    AddRoot("Camera").AddComponent<Camera>().gameObject().SetPosition({0, 0, -10});
    // With the root as large as the screen, the position (0, 0) is the middle of the screen for
    // the buttons and for Press alike.
    root.rect().SetSize(screen::size);
  }

  // Registered and hidden, with a button in the middle of the screen.
  GameObject& AddTappableLayer(std::string name, std::function<void()> then = {}) {
    GameObject& layer = AddLayer(name);
    // The name may be moved here, as AddLayer was given a copy before.
    AddButton(layer, std::move(name), {0, 0}, std::move(then));
    return layer;
  }
  // The tap is noted before the follow-up runs, so a name is recorded even when the follow-up
  // hides or closes the button's own layer.
  GameObject& AddButton(GameObject& parent, std::string name, Vec2 at, std::function<void()> then = {}) {
    GameObject& area = UiStage::AddArea(parent, name, at, {200, 200});
    area.AddComponent<Button>().onClick.Connect(area, [this, name, then = std::move(then)] {
      taps += name;
      if (then) then();
    });
    return area;
  }

  // A screen whose button opens a dialog with a button on the same spot.
  std::pair<Vec2, Vec2> ShowingOnTap() {
    // The button's callback is made before the dialog exists and is called after this function has
    // returned. The shared handle is filled in below and kept alive by the callback.
    auto dialog = std::make_shared<Handle<GameObject>>();
    nav.Push(AddTappableLayer("Opener", [this, dialog] { nav.Push(dialog->get(), true); }));
    *dialog = &AddTappableLayer("Opened");
    return {{0, 0}, {0, 0}};
  }
  // A screen whose button opens a dialog that covers it, with a button beside the spot and none on it.
  std::pair<Vec2, Vec2> ShowingBesideOnTap() {
    auto dialog = std::make_shared<Handle<GameObject>>();
    nav.Push(AddTappableLayer("Opener", [this, dialog] { nav.Push(dialog->get(), true); }));
    *dialog = &AddLayer("Opened");
    UiStage::AddArea(**dialog, "Dimmer", {0, 0}, screen::size);
    AddButton(**dialog, "Beside", {150, 0});
    // The button is 200 wide around x = 150, so it begins at 50. The second tap at 60 is on it,
    // while the first spot at 0 meets just the dimmer.
    return {{0, 0}, {60, 0}};
  }
  // A dialog or a page whose button closes it, over a screen with a button beneath that one and another
  // beside it.
  std::pair<Vec2, Vec2> UncoveringOnTap(bool isModal = true) {
    GameObject& screen = AddTappableLayer("Uncovered");
    AddButton(screen, "Elsewhere", {400, 0});
    nav.Push(screen);
    nav.Push(AddTappableLayer("Closer", [this] { nav.Pop(); }), isModal);
    return {{0, 0}, {0, 0}};
  }
  // A screen whose button shows another over it.
  std::pair<Vec2, Vec2> ReplacingOnTap() {
    GameObject& screen = AddLayer("Lives");
    auto ok = std::make_shared<Handle<GameObject>>();
    AddButton(screen, "Refill", {0, 0}, [ok] { (*ok)->SetActive(true); });
    *ok = &AddButton(screen, "Ok", {0, 0});
    (*ok)->SetActive(false);
    nav.Push(screen);
    return {{0, 0}, {0, 0}};
  }

  // Positions are given from the middle of the screen, and the input counts from a corner, hence
  // the half screen added. The frame lets the press be handled before a release follows.
  void Press(Vec2 at = {0, 0}) {
    engine().input.PressPointer(Input::mouseId, at + screen::size / 2.0f);
    Step();
  }
  void Release(Vec2 at = {0, 0}) {
    engine().input.ReleasePointer(Input::mouseId, at + screen::size / 2.0f);
    Step();
  }
  // What the tap reached. It takes two frames.
  std::string Tap(Vec2 at = {0, 0}) {
    taps.clear();
    Press(at);
    Release(at);
    return taps;
  }

  std::string taps;
};

// A second tap, `after` seconds after the first began, reaches only what a tap at leisure would: nothing
// that appeared under the finger a moment before.
TEST_F(PressesUnderTheFinger, AreHeldBackOnlyOnWhatAppearedThereAMomentAgo) {
  // The times lie on both sides of the hold: 0.25 seconds after the first tap is still too early
  // and 0.35 is late enough. The other cases vary the place, and what was there before the tap.
  const struct {
    const char* what;
    // Shows the layers, and answers where the first tap goes and where the second.
    std::function<std::pair<Vec2, Vec2>()> setUp;
    float after;
    std::string reached;
  } cases[] = {
      {"a dialog that the tap opened, at once", [this] { return ShowingOnTap(); }, 0.1f, ""},
      {"a dialog that the tap opened, a quarter of a second later", [this] { return ShowingOnTap(); }, 0.25f,
       ""},
      {"a dialog that the tap opened, once it has been seen", [this] { return ShowingOnTap(); }, 0.35f,
       "Opened"},
      {"a dialog that the tap opened, a little more than a fingertip away",
       [this] {
         ShowingOnTap();
         return std::pair{Vec2{0, 0}, Vec2{PressGuard::fingerReach + 6, 0}};
       },
       0.1f, "Opened"},
      {"a button of the dialog that the tap opened, beside the spot", [this] { return ShowingBesideOnTap(); },
       0.1f, ""},
      {"a button of the dialog that the tap opened, beside the spot, once it has been seen",
       [this] { return ShowingBesideOnTap(); }, 0.35f, "Beside"},
      {"the screen uncovered as the dialog that the tap closed goes", [this] { return UncoveringOnTap(); },
       0.15f, ""},
      {"the screen uncovered, elsewhere",
       [this] {
         // Only the first spot of the set-up is used; the second tap goes to the button at 400,
         // which was uncovered too but is far from the finger.
         return std::pair{UncoveringOnTap().first, Vec2{400, 0}};
       },
       0.15f, "Elsewhere"},
      {"the screen shown again as the page over it closes, elsewhere",
       [this] {
         // False pushes the closing layer as a page, so the screen beneath was hidden and is shown
         // anew.
         return std::pair{UncoveringOnTap(false).first, Vec2{400, 0}};
       },
       0.15f, "Elsewhere"},
      {"a button shown in place of the one tapped", [this] { return ReplacingOnTap(); }, 0.1f, ""},
      {"a button that stays",
       [this] {
         nav.Push(AddTappableLayer("Stays"));
         return std::pair{Vec2{0, 0}, Vec2{10, 0}};
       },
       0.1f, "Stays"},
  };
  for (const auto& [what, setUp, after, reached] : cases) {
    SCOPED_TRACE(what);
    // Empties the stack that the last case left, as all cases share one game.
    nav.PopMultiple(static_cast<int>(nav.history().size()));
    const auto [first, second] = setUp();
    // Long enough for the set-up's own layers to stop counting as new, or the first tap would be
    // held back.
    StepSeconds(1);
    Tap(first);
    // The delay runs from the start of the first tap, which has itself used two frames.
    StepSeconds(after - 2 * frame::nominalSeconds);
    EXPECT_EQ(Tap(second), reached);
  }
}

// However long after the last tap it comes.
TEST_F(PressesUnderTheFinger, AreHeldBackForAMomentOnWhatAppearedThereOnItsOwn) {
  nav.Push(AddTappableLayer("Screen"));
  GameObject& late = AddTappableLayer("Late");
  StepSeconds(1);
  EXPECT_EQ(Tap(), "Screen");
  StepSeconds(1);
  nav.Push(late, true);
  float seconds = 0;
  const auto tapAt = [&](float shownFor) {
    // Steps up to the given time since the layer was shown. The tap then takes two frames, which
    // are added so that the next call waits for the remainder.
    StepSeconds(shownFor - seconds);
    seconds = shownFor + 2 * frame::nominalSeconds;
    taps.clear();
    Press();
    // Read between press and release: a press that is held back must also be hidden from code that
    // asks for the pointer directly.
    const bool isHeld = engine().input.isPointerHeld();
    Release();
    return isHeld ? taps : "no pointer held";
  };
  EXPECT_EQ(tapAt(0.1f), "no pointer held") << "nor for whoever reads the pointer itself";
  EXPECT_EQ(tapAt(0.25f), "no pointer held") << "again";
  // Comes 0.1 seconds after a tap that was held back, so such taps don't prolong the hold.
  EXPECT_EQ(tapAt(0.35f), "Late");
  EXPECT_EQ(tapAt(0.45f), "Late") << "and again";

  // However long the frames that show it take.
  nav.Push(AddTappableLayer("Slow"), true);
  Step();
  // One very long frame must not use up the hold by itself, since the player has seen hardly
  // anything of the layer yet.
  Step(1, frame::longestSeconds);
  EXPECT_EQ(Tap(), "") << "in the frame after a slow one";
  StepSeconds(0.1f);
  EXPECT_EQ(Tap(), "Slow");
}

// Another finger's tap in between, as two thumbs tap by turns, leaves the first finger's spot held; a tap
// on another spot a while before holds nothing there.
TEST_F(PressesUnderTheFinger, AreHeldBackOnTheSpotOfEachFingerForAMoment) {
  constexpr int thumb = 7;
  const Vec2 far{400, 0};
  Handle<GameObject> opened;
  // The handle is empty when the callback is made and is set before the first tap.
  GameObject& screen = AddTappableLayer("Opener", [&] { nav.Push(opened.get(), true); });
  AddButton(screen, "Far", far);
  nav.Push(screen);
  opened = &AddTappableLayer("Opened");
  AddButton(*opened, "Covering", far);
  StepSeconds(1);
  Press();
  engine().input.PressPointer(thumb, far + screen::size / 2.0f);
  Step();
  Release();
  engine().input.ReleasePointer(thumb, far + screen::size / 2.0f);
  Step();
  // The thumb pressed Far, but the dialog had covered it by the time the thumb was lifted, so
  // neither button there was tapped.
  EXPECT_EQ(taps, "Opener");
  StepSeconds(0.1f);
  EXPECT_EQ(Tap(), "") << "the first finger again";
  EXPECT_EQ(Tap(far), "") << "the thumb again";

  nav.Pop();
  // Lets the spots from the first round lapse before the second begins.
  StepSeconds(PressGuard::othersSeconds);
  taps.clear();
  engine().input.PressPointer(thumb, far + screen::size / 2.0f);
  Step();
  engine().input.ReleasePointer(thumb, far + screen::size / 2.0f);
  Step();
  EXPECT_EQ(taps, "Far");
  StepSeconds(PressGuard::othersSeconds);
  EXPECT_EQ(Tap(), "Opener");
  StepSeconds(0.1f);
  // The dialog has been up for just 0.1 seconds, yet the tap passes, because the last tap on this
  // spot is longer ago than othersSeconds.
  EXPECT_EQ(Tap(far), "Covering") << "a spot tapped a while before";
}

// A splash scene and a main scene, each with a stack and a terms dialog of its own.
class StartUp : public testing::Test, public HeadlessGame {
 protected:
  static NavigationManager& AddStack(Scene& scene) {
    GameObject& root = scene.AddRoot("Stack");
    auto& nav = root.AddComponent<NavigationManager>();
    GameObject& terms = root.AddChild("Terms");
    terms.AddComponent<TermsOfServiceDialog>();
    nav.objectsList = {
        {terms}, {root.AddChild("Home")}, {root.AddChild("Shop")}, {scene.AddRoot("Rootless")}};
    return nav;
  }

  void Launch(bool splashAsks) {
    // Registered before the splash scene is loaded, which goes on to this scene by itself.
    world().RegisterScene("MainUI", [](Scene& scene) {
      NavigationManager& nav = AddStack(scene);
      // This scene asks as well, so reaching Home shows that an answer given on the splash screen
      // counted here.
      nav.showTermsOfServiceOnStart = true;
      nav.layerToLoadAtStart = "Home";
    });
    world().LoadScene("Splash", LoadMode::Single, [&](Scene& scene) {
      AddStack(scene);
      auto& splash = scene.AddRoot("Splash").AddComponent<SplashScreen>();
      splash.showTermsOfServiceDialog = splashAsks;
      // Keeps a handle to the bar so that the test can read how far loading has come.
      splash.progressBarSprite = bar = splash.gameObject().AddComponent<Image>();
    });
    Step(30);
  }

  // The active scene and its stack.
  std::string state() {
    std::string text = world().activeScene().name() + ":";
    for (const auto& entry : NavigationManager::instance()->history()) text += " " + entry.layerObject->name;
    return text;
  }

  // Must be called while a dialog is in the current stack, as the result is dereferenced.
  static TermsOfServiceDialog& terms() { return *NavigationManager::Find<TermsOfServiceDialog>(); }

  Handle<Image> bar;
};

TEST_F(StartUp, HoldsAtNinetyPercentUntilTheTermsAreAcceptedOnce) {
  Launch(true);
  EXPECT_EQ(state(), "Splash: Terms");
  EXPECT_FLOAT_EQ(bar->fillAmount(), 0.9f);
  terms().ButtonCallback_OnOK();
  Step(2);
  EXPECT_EQ(state(), "MainUI: Home");
  // Both are in the stack's list, but Shop is a child of the stack and Rootless a root of the
  // scene, and just the latter can be found.
  EXPECT_FALSE(world().FindObject("Shop"));
  EXPECT_TRUE(world().FindObject("Rootless"));

  // The acceptance outlives the restart, so the splash goes straight through although it is told
  // to ask.
  Restart();
  Launch(true);
  EXPECT_EQ(state(), "MainUI: Home");
}

TEST_F(StartUp, DecliningQuitsAndSavesNothing) {
  Launch(true);
  terms().ButtonCallback_OnCancel();
  EXPECT_TRUE(application().isQuitting());
  // Asked after a restart, so that the answer comes from what was saved.
  Restart();
  EXPECT_FALSE(TermsGate::isAccepted());
}

TEST_F(StartUp, TheMainSceneAsksWhenTheSplashDidNot) {
  Launch(false);
  EXPECT_EQ(state(), "MainUI: Terms");
  terms().ButtonCallback_OnOK();
  // No frame is needed in between: accepting puts Home in place of the dialog at once.
  EXPECT_EQ(state(), "MainUI: Home");
}

}  // namespace
}  // namespace rivetta
