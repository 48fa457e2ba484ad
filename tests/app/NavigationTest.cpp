#include <gtest/gtest.h>

#include "app/SplashScreen.h"
#include "app/navigation/NavigationButton.h"
#include "app/navigation/UILayer.h"
#include "app/startup/TermsGate.h"
#include "app/theme/Motion.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "meta/support/TermsOfServiceDialog.h"
#include "support/BareStack.h"
#include "support/UiStage.h"

namespace rivetta {
namespace {

class ScreenStack : public testing::Test, public HeadlessGame, public BareStack {
 protected:
  ScreenStack() : BareStack(static_cast<HeadlessGame&>(*this)) {}

  GameObject &a = AddLayer("A"), &b = AddLayer("B"), &c = AddLayer("C");
};

TEST_F(ScreenStack, AModalLayerLeavesTheOneBeneathItVisible) {
  nav.Push(a);
  nav.Push(b);
  nav.Push(c, true);
  nav.Push(nullptr);
  EXPECT_EQ(visible(), "BC");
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
  const auto& witness = b.AddComponent<Witness>();
  for (GameObject* layer : {&a, &b, &c}) nav.Push(layer);
  nav.PopMultiple(0);
  EXPECT_EQ(visible(), "C");
  nav.PopMultiple(2);
  EXPECT_EQ(visible(), "A");
  EXPECT_EQ(witness.story, "shown removed ");
  nav.PopMultiple(5);
  EXPECT_FALSE(nav.CurrentScreen());
}

TEST_F(ScreenStack, ALayerMayPopItselfAsItIsShownOrBeDestroyedOnTheStack) {
  struct Shy : Component {
    void OnEnable() override { NavigationManager::instance()->Pop(); }
  };
  c.AddComponent<Shy>();
  for (GameObject* layer : {&a, &b, &c}) nav.Push(layer);
  EXPECT_EQ(visible(), "B");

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
  for (const auto& [action, name, expected] :
       {std::tuple{Push, "Unknown", "A"}, {PushModal, "B", "AB"}, {Pop, "", "A"}, {Push, "C", "C"}}) {
    button.action = action;
    button.screenName = name;
    button.OnClick();
    EXPECT_EQ(visible(), expected);
  }
}

// Layers whose buttons lie where the test taps, in the middle of the screen or beside it.
class SettlingLayers : public ScreenStack {
 protected:
  SettlingLayers() {
    AddRoot("Camera").AddComponent<Camera>().gameObject().SetPosition({0, 0, -10});
    root.rect().SetSize(screen::size);
  }

  // Registered and hidden, with a button that tells of its taps. It can arrive, after a delay.
  GameObject& AddTappableLayer(std::string name, Vec2 at = {0, 0}, std::optional<float> arrivalDelay = {}) {
    GameObject& layer = AddLayer(name);
    GameObject& area = UiStage::AddArea(layer, "Button", at, {200, 200});
    area.AddComponent<Button>().onClick.Connect(area, [this, name] { taps += name; });
    if (arrivalDelay) theme::Arrive(area, theme::Arrival::Pop, *arrivalDelay);
    return layer;
  }

  void Press(Vec2 at = {0, 0}) {
    engine().input.PressPointer(Input::mouseId, at + screen::size / 2.0f);
    Step();
  }
  void Release(Vec2 at = {0, 0}) {
    engine().input.ReleasePointer(Input::mouseId, at + screen::size / 2.0f);
    Step();
  }
  // What the tap reached.
  std::string Tap(Vec2 at = {0, 0}) {
    taps.clear();
    Press(at);
    Release(at);
    return taps;
  }

  std::string taps;
};

TEST_F(SettlingLayers, ALayerJustShownTakesPressesOnlyOnceItHasArrivedAndAFewTenthsOfASecondHavePassed) {
  const struct {
    const char* what;
    std::optional<float> arrivalDelay;
    float pressAfter, holdFor;
    bool isTaken;
  } cases[] = {
      {"a quick second tap", {}, 0.15f, 0, false},
      {"a tap before the guard is over", {}, 0.35f, 0, false},
      {"a tap once it is over", {}, 0.42f, 0, true},
      {"a press begun before it is over and released after", {}, 0.3f, 0.3f, false},
      {"a tap after the guard, on what is still arriving", 0.3f, 0.5f, 0, false},
      {"a tap once that has arrived", 0.3f, 0.66f, 0, true},
  };
  for (const auto& [what, arrivalDelay, pressAfter, holdFor, isTaken] : cases) {
    SCOPED_TRACE(what);
    nav.Push(AddTappableLayer(what, {0, 0}, arrivalDelay));
    StepSeconds(pressAfter);
    taps.clear();
    Press();
    StepSeconds(holdFor);
    Release();
    EXPECT_EQ(taps, isTaken ? what : "");
    StepSeconds(0.7f);
    EXPECT_EQ(Tap(), what) << "it has settled";
  }
}

TEST_F(SettlingLayers, NeitherWhatArrivesOnceItIsOpenNorWhatIsLeftVisibleBeneathAModalLayerIsHeldBack) {
  GameObject& screen = AddTappableLayer("Screen");
  GameObject& late = UiStage::AddArea(screen, "Late", {0, 250}, {200, 100});
  late.AddComponent<Button>().onClick.Connect(late, [this] { taps += "Late"; });
  theme::Arrive(late, theme::Arrival::Fade);
  nav.Push(screen);
  StepSeconds(1);
  late.SetActive(false);
  late.SetActive(true);
  Step();
  EXPECT_EQ(Tap({0, 250}), "Late");

  nav.Push(AddTappableLayer("Dialog", {400, 0}), true);
  EXPECT_EQ(Tap(), "Screen");
  EXPECT_EQ(Tap({400, 0}), "");

  nav.Pop();
  nav.Push(AddTappableLayer("Page", {-400, 0}));
  StepSeconds(1);
  nav.Pop();
  EXPECT_EQ(Tap(), "") << "shown again";
  StepSeconds(0.4f);
  EXPECT_EQ(Tap(), "Screen");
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
    world().RegisterScene("MainUI", [](Scene& scene) {
      NavigationManager& nav = AddStack(scene);
      nav.showTermsOfServiceOnStart = true;
      nav.layerToLoadAtStart = "Home";
    });
    world().LoadScene("Splash", LoadMode::Single, [&](Scene& scene) {
      AddStack(scene);
      auto& splash = scene.AddRoot("Splash").AddComponent<SplashScreen>();
      splash.showTermsOfServiceDialog = splashAsks;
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
  EXPECT_FALSE(world().FindObject("Shop"));
  EXPECT_TRUE(world().FindObject("Rootless"));

  Restart();
  Launch(true);
  EXPECT_EQ(state(), "MainUI: Home");
}

TEST_F(StartUp, DecliningQuitsAndSavesNothing) {
  Launch(true);
  terms().ButtonCallback_OnCancel();
  EXPECT_TRUE(application().isQuitting());
  Restart();
  EXPECT_FALSE(TermsGate::isAccepted());
}

TEST_F(StartUp, TheMainSceneAsksWhenTheSplashDidNot) {
  Launch(false);
  EXPECT_EQ(state(), "MainUI: Terms");
  terms().ButtonCallback_OnOK();
  EXPECT_EQ(state(), "MainUI: Home");
}

}  // namespace
}  // namespace rivetta
