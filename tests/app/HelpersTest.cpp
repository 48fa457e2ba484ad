/*
 * Checks the small components and helpers of the app, one behaviour per test, and reads the
 * results off live objects rather than off mocks. Tests that need a world build their own
 * HeadlessGame, so objects, stacks and saved state don't pass from one test to the next. Frames
 * pass when a test calls Step. Work that an object does on being shown is tested by switching it
 * off and on, without a frame between. Several tests therefore hide an object first, set the
 * fields of its component, and then show it.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cmath>
#include <set>
#include <utility>

#include "app/components/NXSetSortingLayer.h"
#include "app/components/RandomRotateOnShow.h"
#include "app/components/ReplaceTexturesHelper.h"  // a holder of the designers' data, with nothing to test
#include "app/components/ResizeSpriteToFitScreen.h"
#include "app/components/SpriteGroup.h"
#include "app/components/TestObjectActivator.h"
#include "app/components/TurnOnOff.h"
#include "app/developer/DesignData.h"  // the designers' own data, which the game reads nowhere
#include "app/developer/RocketDemo.h"
#include "app/helpers/ComponentPool.h"
#include "app/helpers/DestroyUtil.h"
#include "app/helpers/EnumeratorsList.h"
#include "app/helpers/NX.h"
#include "app/helpers/UIUtil.h"
#include "app/helpers/VisualStyleSet.h"
#include "app/navigation/NavigationManager.h"
#include "app/sound/SFXType.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/ScrollView.h"
#include "support/HeadlessGame.h"
#include "support/Printers.h"

namespace rivetta {
namespace {

using testing::ElementsAre;

// Returns the rectangle of a new child, so that a test can keep hold of it and reach its object
// through gameObject().
RectTransform& AddRect(GameObject& parent, Vec2 position, Vec2 size) {
  return parent.AddChild("Rect").rect().SetSize(size).SetAnchoredPosition(position);
}

TEST(NXUtil, Geometry) {
  // The first pair fixes the element type as float; the braces after it take that type.
  for (const auto& [angle, wrapped] : {std::pair{360.0f, 0.0f}, {-10, 350}, {370, 10}, {0, 0}}) {
    EXPECT_EQ(NXUtil::Clamp0360(angle), wrapped);
  }
  // Counterclockwise is positive: turning from right to down is -90, and the half turn comes out
  // as 180, not -180.
  EXPECT_NEAR(NXUtil::SignedAngle({1, 0}, {0, -1}), -90, 1e-3);
  EXPECT_NEAR(NXUtil::SignedAngle({1, 0}, {-1, 0}), 180, 1e-3);
  // Measured from the up axis, so a vector to the lower right is 135 degrees clockwise, hence
  // -135.
  EXPECT_NEAR(NXUtil::VisualRotationAngleUpAxis({1, -1, 0}), -135, 1e-3);
  // The highest set bit decides: bits 2 and 5 are set, and 5 comes back. An empty mask gives 31,
  // not an error.
  EXPECT_EQ(NXUtil::ToLayer({0b100100}), 5);
  EXPECT_EQ(NXUtil::ToLayer({0}), 31);

  std::vector<Vec2> clockwise{{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  // The sign tells the winding: the unit square walked clockwise has area 1, and the same corners
  // in reverse order -1.
  EXPECT_EQ(NXUtil::SignedArea(clockwise), 1);
  std::ranges::reverse(clockwise);
  EXPECT_EQ(NXUtil::SignedArea(clockwise), -1);
}

TEST(NXUtil, Lists) {
  // The 9 must vanish, as the result replaces what the list held. Duplicates of the second list
  // survive: both of its 2s are in the first list, so both are kept.
  std::vector<int> list{9};
  NXUtil::Intersection({1, 2}, {2, 2, 3}, list);
  EXPECT_THAT(list, ElementsAre(2, 2));
  // Indices on either side of the range give the fallback; the list has two elements here, so 2 is
  // one past the end.
  EXPECT_EQ(NX::Get(list, -1, 7), 7);
  EXPECT_EQ(NX::Get(list, 2, 7), 7);
  EXPECT_EQ(NXConstants::LastIndex(list), 1);
  // A null list answers 0, the same as a list of one element, while an empty list answers -1.
  // Callers can't tell null from one element by this number.
  EXPECT_EQ(NXConstants::LastIndex(static_cast<std::vector<int>*>(nullptr)), 0);
  EXPECT_EQ(NXConstants::LastIndex(std::vector<int>{}), -1);
  EXPECT_TRUE(NXConstants::IsEmptyList(static_cast<std::vector<int>*>(nullptr)));
  EXPECT_FALSE(NXConstants::IsEmptyList(&list));
  EXPECT_THAT(NX::GetEnumArray<MusicType>(),
              ElementsAre(MusicType::NoMusic, MusicType::MainMenuMusic, MusicType::GameMusic));
}

TEST(NXUtil, ShuffleDrawsEachPartnerFromTheWholeList) {
  struct AlwaysFirst : RandomProvider {
    // Notes the bounds it was asked for and returns the lower one, which makes the shuffle
    // predictable.
    int Range(int min, int max) override { return ranges.emplace_back(min, max).first; }
    std::vector<std::pair<int, int>> ranges;
  } provider;
  std::vector list{1, 2, 3};
  NXUtil::Shuffle(list, provider);
  // With partner 0 each time, the swaps go from 1 2 3 to 1 2 3, then 2 1 3, then 3 1 2. The bounds
  // stay 0 and 3 at each position instead of shrinking, so a change to the usual narrowing shuffle
  // would fail on the next line.
  EXPECT_THAT(list, ElementsAre(3, 1, 2));
  EXPECT_EQ(provider.ranges, std::vector(3, std::pair{0, 3}));
}

TEST(UIUtil, MeasuresAndPlacesRectanglesInTheWorld) {
  using namespace NXUtil::UIUtil;
  HeadlessGame game;
  GameObject& root = game.AddRoot("Root");
  RectTransform& area = AddRect(root, {0, 0}, {200, 100});
  RectTransform& card = AddRect(root, {150, -45}, {20, 20});
  // The area spans -100 to 100 by -50 to 50, and the card 140 to 160 by -55 to -35. The box takes
  // the outermost edge on each side.
  EXPECT_EQ(GetAABB(std::array{&area, &card}), std::pair(Vec2(-100, -55), Vec2(160, 50)));

  RestrictRect(card, area);
  // Moved just far enough to fit: the card is 10 in each direction from its centre, so its right
  // edge lands on 100 and its lower edge on -50.
  EXPECT_EQ(card.gameObject().position(), Vec3(90, -40, 0));

  area.gameObject().SetLocalScale({2, 2, 0});
  EXPECT_EQ(GetWorldDimensions(area), Vec2(400, 200));
  // The offset counts from the area's lower left corner in the area's own units, before its scale.
  // That gives -200 + 250 * 2 = 300 and -100 + 25 * 2 = -50. The card isn't held inside: 300 lies
  // beyond the right edge at 200.
  PositionRectInsideRect(area, card, {250, 25});
  EXPECT_EQ(card.gameObject().position(), Vec3(300, -50, 0));

  // A child of the area that was scaled by 2, so its size has to make up for its parent's scale to
  // match the screen.
  RectTransform& cover = AddRect(area.gameObject(), {5, 5}, {1, 1});
  AnchorRectInsideScreen(cover, game.AddRoot("Camera").AddComponent<Camera>());
  EXPECT_LT(glm::distance(GetWorldDimensions(cover), screen::size), 0.01f);
}

TEST(NX, CenterVerticalBringsAnItemToTheMiddleOfTheView) {
  HeadlessGame game;
  auto& scroll = AddRect(game.AddRoot("Root"), {0, 0}, {100, 200}).gameObject().AddComponent<ScrollView>();
  // The content is 800 higher than the view, so it can shift 400 either way from the centre, and
  // an item at 250 is within reach.
  scroll.content = AddRect(scroll.gameObject(), {0, 0}, {100, 1000}).gameObject();
  const RectTransform& item = AddRect(*scroll.content, {0, 250}, {100, 50});
  NX::CenterVertical(&scroll, item);
  EXPECT_NEAR(item.gameObject().position().y, 0, 0.01);
}

// Wishes are gathered first and carried out by Complete. Kept is first asked to hide and then,
// through the style, to show. Its count of disables must stay at 0, which proves that it wasn't
// hidden for a moment and shown again.
TEST(VisibilityHelper, AppliesOnlyTheLastWishForAnObject) {
  struct Watcher : Component {
    void OnDisable() override { ++disables; }
    int disables = 0;
  };
  HeadlessGame game;
  auto& kept = game.AddRoot("Kept").AddComponent<Watcher>();
  GameObject& hidden = game.AddRoot("Hidden");
  VisualStyleSet style;
  // A null target is accepted and adds no wish that could fail later.
  style.Show(kept).Show(nullptr);

  VisibilityHelper helper;
  helper.SetActive(std::array{&kept.gameObject(), &hidden}, false);
  style.Apply(helper);
  // Still shown, as the wish to hide it is waiting for Complete.
  EXPECT_TRUE(hidden.activeSelf());
  helper.Complete();
  EXPECT_FALSE(hidden.activeSelf());
  EXPECT_EQ(kept.disables, 0);
}

// The template has an offset of 5 and a scale of 3, so a test can see whether a copy kept or lost
// them.
ComponentPool RowPool(GameObject& parent) {
  return {.parent = parent, .templateObject = parent.AddTemplate("Row", [](GameObject& row) {
            row.SetLocalPosition({5, 0, 0});
            row.SetLocalScale(Vec3{3});
          })};
}

TEST(ComponentPool, HandsRowsOutAgainInTheSameOrder) {
  HeadlessGame game;
  ComponentPool pool = RowPool(game.AddRoot("List"));
  const std::array rows{pool.Next(true), pool.Next(true), pool.Next(true)};
  // Clear gives the rows back without hiding them. A list that is refilled at once doesn't
  // flicker, and HideNotUsed then hides those that weren't taken again, here the third.
  pool.Clear();
  EXPECT_EQ(pool.Next(true), rows[0]);
  EXPECT_EQ(pool.Next(true), rows[1]);
  EXPECT_TRUE(rows[2]->activeSelf());
  pool.HideNotUsed();
  EXPECT_TRUE(rows[1]->activeSelf());
  EXPECT_FALSE(rows[2]->activeSelf());
}

TEST(ComponentPool, PassesOverDestroyedCopies) {
  HeadlessGame game;
  ComponentPool pool = RowPool(game.AddRoot("List"));
  Destroy(pool.Next());
  const GameObject* survivor = pool.Next();
  // Destruction takes effect with the frame, so the pool now holds a dead copy ahead of the living
  // one.
  game.Step();
  pool.Clear();
  pool.HideNotUsed();
  EXPECT_EQ(pool.Next(), survivor);
  // With the survivor taken, the pool has to make a new copy rather than hand out the dead one.
  EXPECT_TRUE(pool.Next());
}

TEST(ComponentPool, PlacesNewCopies) {
  HeadlessGame game;
  ComponentPool pool = RowPool(game.AddRoot("Home"));
  // The parent changes after the template was made in Home. Next places the copy under the new
  // parent, at 100 + 5. Instantiate leaves it at 5, and its copy isn't counted among the used
  // objects.
  pool.parent = game.AddRoot("Elsewhere");
  pool.parent->SetPosition({100, 0, 0});
  EXPECT_EQ(pool.Next()->position(), Vec3(105, 0, 0));
  EXPECT_EQ(pool.Instantiate()->position(), Vec3(5, 0, 0));
  EXPECT_EQ(pool.usedObjects.size(), 1u);
  pool.resetScale = true;
  EXPECT_EQ(pool.Next()->localScale(), Vec3(1));

  pool.templateObject = nullptr;
  // Without a template there is nothing to copy, and the answer is empty.
  EXPECT_FALSE(pool.Next<Camera>());
}

// The step is taken by value so that the coroutine holds it while it is suspended. A reference to
// the caller's temporary lambda would dangle by the second call.
Routine Twice(Action step) {
  step();
  co_await nextFrame;
  step();
}

TEST(EnumeratorsList, CountsTheDelayDownThenStartsOnce) {
  HeadlessGame game;
  std::string story;
  EnumeratorsList routines;
  // An entry with neither routine nor callback is dropped, which leaves one in the list.
  routines.Add({}).Add(Twice([&] { story += "step "; }), 0.5f, [&] { story += "start "; });
  EXPECT_EQ(routines.list.size(), 1u);
  for (int frame = 0; frame < 6; ++frame) {
    game.Step(1, 0.2f);
    story += routines.Update() ? "+ " : "- ";
  }
  // The delay falls from 0.5 to 0.3, 0.1 and -0.1 in the first three frames, and the routine
  // starts in the fourth. Update is false already in the frame in which the last routine ends.
  EXPECT_EQ(story, "+ + + start step + step - - ");
}

TEST(EnumeratorsList, MayBeExtendedOrClearedFromWithin) {
  int steps = 0;
  EnumeratorsList routines;
  routines.Add({}, 0, [&] {
    // Twenty additions during Update are likely to make the list reallocate, so Update mustn't
    // hold on to references into it. The new routines take their first step in the same Update.
    for (int i = 0; i < 20; ++i) routines.Add(Twice([&] { ++steps; }));
  });
  EXPECT_TRUE(routines.Update());
  EXPECT_EQ(steps, 20);

  // The first Clear drops the twenty half-done routines. Then a routine clears the list from its
  // own step: the list must read as empty at once, and the routine after it must not run, or steps
  // would end above 0.
  routines.Clear().Add(Twice([&] { steps = routines.Clear().list.empty() ? 0 : -1; })).Add(Twice([&] {
    ++steps;
  }));
  routines.Update();
  EXPECT_FALSE(routines.Update());
  EXPECT_EQ(steps, 0);
}

TEST(TurnOnOff, ShowsAtOnceAndHoldsEachStateThroughItsWholeDuration) {
  HeadlessGame game;
  GameObject& lamp = game.AddRoot("Lamp");
  lamp.SetActive(false);
  // Set up in the callback, since the lamp is expected to be lit as soon as the object exists,
  // before a frame has passed.
  game.AddRoot("Switch",
               [&](GameObject& object) { object.AddComponent<TurnOnOff>().transformsToControl = {lamp}; });
  std::string states;
  // Each state is read before the frame is stepped. At 0.25 seconds a frame, the lamp is on from 0
  // to 1 second, off from 1.25 to 2.25, and on again at 2.5.
  for (int frame = 0; frame < 12; ++frame, game.Step(1, 0.25f)) states += lamp.activeSelf() ? '#' : '.';
  EXPECT_EQ(states, "#####.....##");
}

TEST(ResizeSpriteToFitScreen, CoversWhatTheCameraSees) {
  HeadlessGame game;
  auto& camera = game.AddRoot("Camera").AddComponent<Camera>();
  camera.orthographicSize = 180;
  game.AddRoot("Stack").AddComponent<NavigationManager>().objectsList = {{camera.gameObject(), false}};
  GameObject& backdrop = game.AddRoot("Backdrop");
  backdrop.AddComponent<SpriteRenderer>(std::make_shared<Sprite>(Sprite{.pixelSize = {64, 90}}));
  backdrop.AddComponent<ResizeSpriteToFitScreen>();
  // The orthographic size is half the height, so the view is 360 high and 90 * 4 fills it. The
  // width is 64 * 10 = 640, the screen's share of that height.
  EXPECT_EQ(backdrop.localScale(), Vec3(10, 4, 0));
}

// Each time it is shown, and only then: a mesh is sorted again after something else sorted it.
TEST(NXSetSortingLayer, SortsTheMeshOfItsObjectWheneverItIsShown) {
  HeadlessGame game;
  GameObject& object = game.AddRoot("Mesh");
  auto& mesh = object.AddComponent<MeshRenderer>(Mesh::Quad());
  object.AddComponent<NXSetSortingLayer>(Sorting{3, 7});
  EXPECT_EQ(mesh.sorting(), (Sorting{3, 7}));
  mesh.SetSorting({1, 1});
  EXPECT_EQ(mesh.sorting(), (Sorting{1, 1}));
  object.SetActive(false);
  object.SetActive(true);
  EXPECT_EQ(mesh.sorting(), (Sorting{3, 7}));
  // An object without a mesh must be left alone without failing.
  game.AddRoot("Bare").AddComponent<NXSetSortingLayer>(Sorting{3, 7});
}

// A new turn each time it is shown, of the game's own seeded draws, within the bounds and about the axis.
TEST(RandomRotateOnShow, TurnsItsObjectAnewEachTimeItIsShown) {
  HeadlessGame game;
  GameObject& object = game.AddRoot("Leaf");
  object.SetActive(false);
  auto& turn = object.AddComponent<RandomRotateOnShow>();
  turn.rotationAxis = axis::forward;
  turn.minRotation = 10;
  turn.maxRotation = 50;
  std::set<float> angles;
  for (int show = 0; show < 20; ++show) {
    object.SetActive(true);
    const Vec3 up = object.localRotation() * axis::up;
    EXPECT_NEAR(up.z, 0, 1e-5f);
    // A turn by an angle about the forward axis takes up to (-sin, cos), so this recovers the
    // angle: 30 degrees gives (-0.5, 0.866). The bound of 50 also shows that turns don't add up,
    // as six turns of at least 10 would pass it.
    const float angle = glm::degrees(std::atan2(-up.x, up.y));
    EXPECT_GE(angle, 10 - 1e-3f);
    EXPECT_LE(angle, 50 + 1e-3f);
    angles.insert(angle);
    object.SetActive(false);
  }
  EXPECT_GT(angles.size(), 10u);
}

// After the frame's animations, each sprite of the group that is still there takes the group's alpha and
// keeps its colour.
TEST(SpriteGroup, GivesItsSpritesItsAlphaOnceTheFramesAnimationsHaveRun) {
  HeadlessGame game;
  auto& first = game.AddRoot("First").AddComponent<SpriteRenderer>();
  first.color = {1, 0.5f, 0, 1};
  auto& gone = game.AddRoot("Gone").AddComponent<SpriteRenderer>();
  auto& group = game.AddRoot("Group").AddComponent<SpriteGroup>();
  group.sprites = {first, gone};
  group.alphaValue = 0.25f;
  // The group still lists this sprite when the frame runs, and has to skip it.
  Destroy(gone.gameObject());
  game.Step();
  EXPECT_EQ(first.color, (Color{1, 0.5f, 0, 0.25f}));
}

// Each time it is shown, its objects follow the experiment's switch, or its own default when there is none.
TEST(TestObjectActivator, ShowsItsObjectsAsTheExperimentsSwitchSays) {
  const auto switchedTo = [](bool isOn) {
    // Doubled braces stand for single ones in the result; the lone pair takes true or false.
    return fmt::format(R"({{"experimentsDefinition": {{"experiments": [{{"variations": [{{"properties": [
                           {{"name": "showBanner", "boolVal": {}}}]}}]}}]}}}})",
                       isOn);
  };
  struct Case {
    std::string experiments;
    bool defaultValue;
    bool isShown;
  };
  const Case cases[] = {{"null", false, false},
                        {"null", true, true},
                        {switchedTo(true), false, true},
                        {switchedTo(false), true, false}};
  for (const auto& [experiments, defaultValue, isShown] : cases) {
    HeadlessGame game{{.replacements = {{"Experiments", experiments}}}};
    GameObject& banner = game.AddRoot("Banner");
    // Starts in the opposite state, so that doing nothing can't pass for the right answer.
    banner.SetActive(!isShown);
    GameObject& switcher = game.AddRoot("Switch");
    switcher.SetActive(false);
    auto& activator = switcher.AddComponent<TestObjectActivator>();
    activator.propertyName = "showBanner";
    activator.defaultValue = defaultValue;
    activator.objectsToEnable = {banner, nullptr};
    switcher.SetActive(true);
    EXPECT_EQ(banner.activeSelf(), isShown) << experiments << defaultValue;
    banner.SetActive(!isShown);
    switcher.SetActive(false);
    switcher.SetActive(true);
    EXPECT_EQ(banner.activeSelf(), isShown) << "shown again";
  }
}

// An object kept across scene loads survives the next one, and is listed with the others that were kept.
TEST(DestroyUtil, KeepsObjectsAcrossSceneLoadsAndListsThem) {
  HeadlessGame game;
  World& world = game.world();
  Handle<GameObject> kept, lost;
  world.LoadScene("First", LoadMode::Single, [&](Scene& scene) {
    kept = scene.AddRoot("Kept");
    lost = scene.AddRoot("Lost");
  });
  DestroyUtil::KeepAcrossScenes(kept);
  // Null is ignored, and must not show up in the list whose size is checked below.
  DestroyUtil::KeepAcrossScenes(nullptr);
  world.LoadScene("Next", LoadMode::Single, [](Scene& scene) { scene.AddRoot("New"); });
  game.Step();
  EXPECT_TRUE(kept && world.FindObject("New"));
  EXPECT_FALSE(lost);
  // Stops the test here if the list is empty, as front would then be undefined.
  ASSERT_EQ(DestroyUtil::allObjects->size(), 1u);
  EXPECT_EQ(DestroyUtil::allObjects->front(), kept);
}

// Both lines touch both circles, each circle on the same side of them, whichever circle is passed first.
TEST(RocketDemo, FindsTheOuterTangentsOfTwoCircles) {
  using Circle = RocketDemo::Circle;
  // The third pair has equal radii, so its tangents are parallel and never meet. A method that
  // looks for their meeting point would divide by zero there.
  const std::pair<Circle, Circle> cases[] = {
      {{{0, 0, 0}, 1}, {{5, 0, 0}, 3}},
      {{{5, 0, 0}, 3}, {{0, 0, 0}, 1}},
      {{{-1, 2, 0}, 2}, {{3, -1, 0}, 2}},
  };
  for (const auto& [first, second] : cases) {
    const RocketDemo::Tangents tangents = RocketDemo::FindOuterTangents(first, second);
    const std::pair<Vec3, Vec3> lines[] = {{tangents.c1Tan1, tangents.c2Tan1},
                                           {tangents.c1Tan2, tangents.c2Tan2}};
    for (const auto& [onFirst, onSecond] : lines) {
      const Vec3 along = Normalized(onSecond - onFirst);
      const Vec3 firstNormal = (onFirst - first.position) / first.radius;
      const Vec3 secondNormal = (onSecond - second.position) / second.radius;
      EXPECT_NEAR(glm::length(firstNormal), 1, 1e-4f);
      EXPECT_NEAR(glm::length(secondNormal), 1, 1e-4f);
      EXPECT_NEAR(glm::dot(along, firstNormal), 0, 1e-4f);
      // Equal normals mean an outer tangent; an inner one, crossing between the circles, would
      // have opposite normals.
      EXPECT_LT(glm::distance(firstNormal, secondNormal), 1e-4f);
    }
    EXPECT_GT(glm::distance(tangents.c1Tan1, tangents.c1Tan2), 0.5f);
  }
}

}  // namespace
}  // namespace rivetta
