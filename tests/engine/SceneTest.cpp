/*
 * Checks how objects, components, scenes, rectangles and signals behave, mostly by comparing one
 * string. A component adds a word to it from its callbacks, so a single comparison covers both
 * which callbacks ran and in what order. The fixture owns the string and the world, and the tests
 * drive frames by hand with Step. Hiding and showing take effect at once, while a destroyed object
 * lasts until the end of the next Step.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Signal.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/World.h"
#include "support/Printers.h"

namespace rivetta {
namespace {

// Writes down what happens to it.
class LifeWitness : public Component {
 public:
  explicit LifeWitness(std::string& trace) : trace(trace) {}

  Action onEnable;

  // The digits show where in a frame the routine goes on: 1 inside StartRoutine itself, 2 between
  // Update and LateUpdate of the next step, 3 after LateUpdate.
  Routine Count() {
    trace += "1 ";
    co_await nextFrame;
    trace += "2 ";
    co_await endOfFrame;
    trace += "3 ";
    co_await nextFrame;
    trace += "4 ";
  }

 private:
  void Awake() override { trace += "awake "; }
  void OnEnable() override {
    // The word goes in before the callback, so that what the callback sets off, such as "disable",
    // stands after "enable".
    trace += "enable ";
    Call(onEnable);
  }
  void Start() override { trace += "start "; }
  void Update() override { trace += "update "; }
  void LateUpdate() override { trace += "late "; }
  void OnDisable() override { trace += "disable "; }
  void OnDestroy() override { trace += "destroy "; }
  void OnApplicationFocus(bool) override { trace += "focus "; }

  std::string& trace;
};

class SceneTest : public testing::Test {
 protected:
  std::string Take() { return std::exchange(trace, ""); }

  // Declared before the world and so destroyed after it, since components hold a reference to this
  // string.
  std::string trace;
  World world;
  GameObject& root = world.activeScene().AddRoot("root");
};

TEST_F(SceneTest, AComponentLivesFromItsBuildToTheEndOfTheFrameThatDestroysIt) {
  Handle<LifeWitness> witness;
  GameObject& object = root.AddChild("object", [&](GameObject& built) {
    witness = built.AddComponent<LifeWitness>(trace);
    trace += "built ";
  });
  EXPECT_EQ(Take(), "built awake enable ");

  root.SetActive(false);
  // The object's parent is hidden, so neither this nor the step adds a word, and Start stays due.
  object.SetActive(true);
  world.Step();
  root.SetActive(true);
  world.SetFocused(true);
  world.SetFocused(false);
  EXPECT_EQ(Take(), "disable enable focus ");

  Destroy(object);
  Destroy(witness);
  // The handle holds until the step is over, in which the component still gets its overdue Start
  // and one last update.
  EXPECT_TRUE(witness);
  world.Step();
  EXPECT_EQ(Take(), "start update late disable destroy ");
  EXPECT_FALSE(witness);
  EXPECT_EQ(root.childCount(), 0);
}

// What is left with a screen is counted whole, once.
TEST_F(SceneTest, TheDestroyedCountHoldsDescendantsAndStartsAfreshWhenTaken) {
  GameObject& screen = root.AddChild("screen");
  screen.AddChild("panel").AddChild("label");
  GameObject& inactive = screen.AddChild("hidden");
  inactive.SetActive(false);
  GameObject& lone = root.AddChild("lone");
  world.TakeDestroyedObjects();

  Destroy(screen);
  Destroy(lone);
  EXPECT_EQ(world.TakeDestroyedObjects(), 0u);
  world.Step();
  // Screen, panel, label, the inactive child and lone make five.
  EXPECT_EQ(world.TakeDestroyedObjects(), 5u);
  EXPECT_EQ(world.TakeDestroyedObjects(), 0u);
}

TEST_F(SceneTest, AnObjectMayHideItselfWhileItIsBeingShown) {
  root.SetActive(false);
  // Hides the root in the middle of showing it. The child's component must then not wake, so the
  // trace has a single "awake".
  root.AddComponent<LifeWitness>(trace).onEnable = [this] { root.SetActive(false); };
  root.AddChild("child").AddComponent<LifeWitness>(trace);
  root.SetActive(true);
  world.Step();
  EXPECT_EQ(Take(), "awake enable disable ");
}

TEST_F(SceneTest, AStartedRoutineRunsInItsPlaceInTheFrameUntilItsObjectIsHidden) {
  LifeWitness& witness = root.AddComponent<LifeWitness>(trace);
  witness.StartRoutine(witness.Count());
  world.Step();
  // Hiding ends the routine for good: once the root is shown again, the frame has neither a 4 nor
  // a second "start".
  root.SetActive(false);
  root.SetActive(true);
  world.Step();
  EXPECT_EQ(Take(), "awake enable 1 start update 2 late 3 disable enable update late ");
}

TEST_F(SceneTest, ACopyOfATemplateIsBuiltAnew) {
  GameObject& original = root.AddTemplate(
      "row", [this](GameObject& row) { row.AddChild("label").AddComponent<LifeWitness>(trace); });
  EXPECT_EQ(Take(), "");
  GameObject& copy = original.Instantiate(&root).Instantiate(nullptr);
  EXPECT_EQ(Take(), "awake enable awake enable ");
  EXPECT_EQ(copy.Find("label")->path(), "row/label");
}

TEST_F(SceneTest, AHeldLoadWaitsAtNinetyPercentAndThenReplacesAllButKeptObjects) {
  Handle<GameObject> lost, kept;
  world.LoadScene("first", LoadMode::Single, [&](Scene& scene) {
    lost = scene.AddRoot("lost");
    kept = scene.AddRoot("kept");
  });
  world.KeepAcrossScenes(*kept);
  const auto load =
      world.LoadSceneAsync("second", LoadMode::Single, [](Scene& scene) { scene.AddRoot("new"); });
  load->allowSceneActivation = false;
  for (int i = 0; i < 20; ++i) world.Step();
  EXPECT_EQ(load->progress, 0.9f);
  EXPECT_FALSE(world.FindObject("new"));

  load->allowSceneActivation = true;
  world.Step();
  EXPECT_TRUE(load->isDone && world.FindObject("new") && kept);
  EXPECT_FALSE(lost);
}

TEST_F(SceneTest, RectanglesFollowTheirParentAtOnceEvenWhenInactive) {
  GameObject& bar = root.AddChild("bar");
  root.SetActive(false);
  root.rect().SetSize({100, 50});
  bar.rect().SetAnchors({0, 1}, {1, 1}).SetOffsets({10, -20}, {-10, 0});
  root.rect().SetPivot({0, 0}).SetSize({200, 80});
  // The root now spans 0 to 200 by 0 to 80, so the bar runs from 0 + 10 to 200 - 10 across and
  // from 80 - 20 to 80 up.
  EXPECT_EQ(bar.rect().worldCorners()[0], Vec3(10, 60, 0));
  EXPECT_EQ(bar.rect().worldCorners()[2], Vec3(190, 80, 0));

  GameObject& flat = world.activeScene().AddRoot("flat");
  // A scale of 0 leaves the new parent's matrix without an inverse, yet the move must keep the
  // corners.
  flat.SetLocalScale({1, 1, 0});
  flat.SetLocalPosition({5, 5, 0});
  bar.SetParent(&flat, Keep::WorldPlacement);
  EXPECT_EQ(bar.rect().worldCorners()[2], Vec3(190, 80, 0));
}

TEST_F(SceneTest, ASignalSkipsListenersThatWereRemovedOrAreGone) {
  Signal<int> signal;
  GameObject &second = root.AddChild("second"), &third = root.AddChild("third");
  signal.Connect(root, [&](int) {
    signal.Disconnect(root);
    signal.Disconnect(second);
    signal.Connect(root, [&](int value) { trace += std::to_string(value); });
  });
  signal.Connect(second, [&](int) { trace += "second"; });
  signal.Connect(third, [&](int) { trace += "third"; });
  Destroy(third);
  world.Step();
  // The root's listener drops itself and the second before the second's turn, and the listener it
  // adds waits for the next emission. Hence "2" alone.
  signal.Emit(1);
  signal.Emit(2);
  EXPECT_EQ(trace, "2");
}

}  // namespace
}  // namespace rivetta
