#include <gmock/gmock.h>

#include "app/components/ResizeSpriteToFitScreen.h"
#include "app/components/TurnOnOff.h"
#include "app/helpers/ComponentPool.h"
#include "app/helpers/EnumeratorsList.h"
#include "app/helpers/NX.h"
#include "app/helpers/UIUtil.h"
#include "app/helpers/VisualStyleSet.h"
#include "app/navigation/NavigationManager.h"
#include "app/sound/SFXType.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/ScrollView.h"
#include "support/HeadlessGame.h"
#include "support/Printers.h"

namespace rivetta {
namespace {

using testing::ElementsAre;

RectTransform& AddRect(GameObject& parent, Vec2 position, Vec2 size) {
  return parent.AddChild("Rect").rect().SetSize(size).SetAnchoredPosition(position);
}

TEST(NXUtil, Geometry) {
  for (const auto& [angle, wrapped] : {std::pair{360.0f, 0.0f}, {-10, 350}, {370, 10}, {0, 0}}) {
    EXPECT_EQ(NXUtil::Clamp0360(angle), wrapped);
  }
  EXPECT_NEAR(NXUtil::SignedAngle({1, 0}, {0, -1}), -90, 1e-3);
  EXPECT_NEAR(NXUtil::SignedAngle({1, 0}, {-1, 0}), 180, 1e-3);
  EXPECT_NEAR(NXUtil::VisualRotationAngleUpAxis({1, -1, 0}), -135, 1e-3);
  EXPECT_EQ(NXUtil::ToLayer({0b100100}), 5);
  EXPECT_EQ(NXUtil::ToLayer({0}), 31);

  std::vector<Vec2> clockwise{{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  EXPECT_EQ(NXUtil::SignedArea(clockwise), 1);
  std::ranges::reverse(clockwise);
  EXPECT_EQ(NXUtil::SignedArea(clockwise), -1);
}

TEST(NXUtil, Lists) {
  std::vector<int> list{9};
  NXUtil::Intersection({1, 2}, {2, 2, 3}, list);
  EXPECT_THAT(list, ElementsAre(2, 2));
  EXPECT_EQ(NX::Get(list, -1, 7), 7);
  EXPECT_EQ(NX::Get(list, 2, 7), 7);
  EXPECT_EQ(NXConstants::LastIndex(list), 1);
  EXPECT_EQ(NXConstants::LastIndex(static_cast<std::vector<int>*>(nullptr)), 0);
  EXPECT_EQ(NXConstants::LastIndex(std::vector<int>{}), -1);
  EXPECT_TRUE(NXConstants::IsEmptyList(static_cast<std::vector<int>*>(nullptr)));
  EXPECT_FALSE(NXConstants::IsEmptyList(&list));
  EXPECT_THAT(NX::GetEnumArray<MusicType>(),
              ElementsAre(MusicType::NoMusic, MusicType::MainMenuMusic, MusicType::GameMusic));
}

TEST(NXUtil, ShuffleDrawsEachPartnerFromTheWholeList) {
  struct AlwaysFirst : RandomProvider {
    int Range(int min, int max) override { return ranges.emplace_back(min, max).first; }
    std::vector<std::pair<int, int>> ranges;
  } provider;
  std::vector list{1, 2, 3};
  NXUtil::Shuffle(list, provider);
  EXPECT_THAT(list, ElementsAre(3, 1, 2));
  EXPECT_EQ(provider.ranges, std::vector(3, std::pair{0, 3}));
}

TEST(UIUtil, MeasuresAndPlacesRectanglesInTheWorld) {
  using namespace NXUtil::UIUtil;
  HeadlessGame game;
  GameObject& root = game.AddRoot("Root");
  RectTransform& area = AddRect(root, {0, 0}, {200, 100});
  RectTransform& card = AddRect(root, {150, -45}, {20, 20});
  EXPECT_EQ(GetAABB(std::array{&area, &card}), std::pair(Vec2(-100, -55), Vec2(160, 50)));

  RestrictRect(card, area);
  EXPECT_EQ(card.gameObject().position(), Vec3(90, -40, 0));

  area.gameObject().SetLocalScale({2, 2, 0});
  EXPECT_EQ(GetWorldDimensions(area), Vec2(400, 200));
  PositionRectInsideRect(area, card, {250, 25});
  EXPECT_EQ(card.gameObject().position(), Vec3(300, -50, 0));

  RectTransform& cover = AddRect(area.gameObject(), {5, 5}, {1, 1});
  AnchorRectInsideScreen(cover, game.AddRoot("Camera").AddComponent<Camera>());
  EXPECT_LT(glm::distance(GetWorldDimensions(cover), screen::size), 0.01f);
}

TEST(NX, CenterVerticalBringsAnItemToTheMiddleOfTheView) {
  HeadlessGame game;
  auto& scroll = AddRect(game.AddRoot("Root"), {0, 0}, {100, 200}).gameObject().AddComponent<ScrollView>();
  scroll.content = AddRect(scroll.gameObject(), {0, 0}, {100, 1000}).gameObject();
  const RectTransform& item = AddRect(*scroll.content, {0, 250}, {100, 50});
  NX::CenterVertical(&scroll, item);
  EXPECT_NEAR(item.gameObject().position().y, 0, 0.01);
}

TEST(VisibilityHelper, AppliesOnlyTheLastWishForAnObject) {
  struct Watcher : Component {
    void OnDisable() override { ++disables; }
    int disables = 0;
  };
  HeadlessGame game;
  auto& kept = game.AddRoot("Kept").AddComponent<Watcher>();
  GameObject& hidden = game.AddRoot("Hidden");
  VisualStyleSet style;
  style.Show(kept).Show(nullptr);

  VisibilityHelper helper;
  helper.SetActive(std::array{&kept.gameObject(), &hidden}, false);
  style.Apply(helper);
  EXPECT_TRUE(hidden.activeSelf());
  helper.Complete();
  EXPECT_FALSE(hidden.activeSelf());
  EXPECT_EQ(kept.disables, 0);
}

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
  game.Step();
  pool.Clear();
  pool.HideNotUsed();
  EXPECT_EQ(pool.Next(), survivor);
  EXPECT_TRUE(pool.Next());
}

TEST(ComponentPool, PlacesNewCopies) {
  HeadlessGame game;
  ComponentPool pool = RowPool(game.AddRoot("Home"));
  pool.parent = game.AddRoot("Elsewhere");
  pool.parent->SetPosition({100, 0, 0});
  EXPECT_EQ(pool.Next()->position(), Vec3(105, 0, 0));
  EXPECT_EQ(pool.Instantiate()->position(), Vec3(5, 0, 0));
  EXPECT_EQ(pool.usedObjects.size(), 1u);
  pool.resetScale = true;
  EXPECT_EQ(pool.Next()->localScale(), Vec3(1));

  pool.templateObject = nullptr;
  EXPECT_FALSE(pool.Next<Camera>());
}

Routine Twice(Action step) {
  step();
  co_await nextFrame;
  step();
}

TEST(EnumeratorsList, CountsTheDelayDownThenStartsOnce) {
  HeadlessGame game;
  std::string story;
  EnumeratorsList routines;
  routines.Add({}).Add(Twice([&] { story += "step "; }), 0.5f, [&] { story += "start "; });
  EXPECT_EQ(routines.list.size(), 1u);
  for (int frame = 0; frame < 6; ++frame) {
    game.Step(1, 0.2f);
    story += routines.Update() ? "+ " : "- ";
  }
  EXPECT_EQ(story, "+ + + start step + step - - ");
}

TEST(EnumeratorsList, MayBeExtendedOrClearedFromWithin) {
  int steps = 0;
  EnumeratorsList routines;
  routines.Add({}, 0, [&] {
    for (int i = 0; i < 20; ++i) routines.Add(Twice([&] { ++steps; }));
  });
  EXPECT_TRUE(routines.Update());
  EXPECT_EQ(steps, 20);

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
  game.AddRoot("Switch",
               [&](GameObject& object) { object.AddComponent<TurnOnOff>().transformsToControl = {lamp}; });
  std::string states;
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
  EXPECT_EQ(backdrop.localScale(), Vec3(10, 4, 0));
}

}  // namespace
}  // namespace rivetta
