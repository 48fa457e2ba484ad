/*
 * Tests room objects from sale to display, and the copies of them that a mirror scene shows among
 * the characters. Most tests describe a small room in JSON, and the expected numbers follow from
 * that text. Ownership is kept in RoomsBackend, so what an object writes can be read there, and a
 * reset there shows in the scene. Growth and zooming advance as the test steps the room's time.
 */
#include <gtest/gtest.h>

#include "TestRoom.h"
#include "engine/render/MeshRenderer.h"
#include "rooms/mirror/CharacterVisualObjectBehaviour.h"
#include "rooms/mirror/CharacterVisualObjectSceneItem.h"
#include "rooms/mirror/RoomCharacterScene.h"
#include "rooms/scene/VisualObjectVariation.h"
#include "rooms/scene/VisualSprite.h"

namespace rivetta {
namespace {

TEST(RoomObjects, UnlockByGroupAndDependencyAndFollowAReplacedSave) {
  // The wall has just a default look and is never bought, yet the room counts as passed without
  // it. The table shares a group with the rug but waits for it as a dependency.
  TestRoom room(R"({"name": "wall", "hasDefaultVariation": true},
      {"name": "sofa", "variations": [{}], "sceneObjectInfo": {"groupIndex": 0}},
      {"name": "rug", "variations": [{}], "sceneObjectInfo": {"groupIndex": 1}},
      {"name": "table", "variations": [{}], "sceneObjectInfo": {"groupIndex": 1, "backwardDependencies": ["rug"]}})");
  const auto forSale = [&] {
    std::string names;
    // Joins the names of everything for sale, so the comparison with a single name also proves
    // that nothing else is.
    for (const char* name : {"sofa", "rug", "table"}) names += room[name].IsForSale(room.scene) ? name : "";
    return names;
  };
  for (const char* next : {"sofa", "rug", "table"}) {
    EXPECT_EQ(forSale(), next);
    EXPECT_EQ(room.scene.CurrentGroup()->groupIndex, room[next].sceneObjectInfo.groupIndex);
    room[next].SetIsOwned(true);
  }
  EXPECT_EQ(room.scene.CurrentGroup(), nullptr);
  EXPECT_TRUE(room.scene.GetRoomProgressState().isPassed());

  RoomsBackend::instance().Reset();
  // The scene was built before the reset. Its objects must read the new data and, as the next
  // lines check, write to it too, instead of holding on to the old models.
  EXPECT_EQ(forSale(), "sofa");
  room["sofa"].SetIsOwned(true);
  EXPECT_TRUE(RoomsBackend::instance().GetRoom("Den")->IsOwned("sofa"));
}

TEST(RoomObjects, TakeTapsWithTheFirstHitFormThatTheyHave) {
  using Hit = GraphicsSceneConfig::VisualObject::HitResult;
  TestRoom room(R"({"name": "sofa",
      "variations": [{"sprites": [{"depth": 5}, {"depth": 9}]},
                     {"hitboxTriangles": [{"p1": [20, 0], "p2": [30, 0], "p3": [20, 10]}]}],
      "hasDefaultVariation": true, "defaultVariation": {"sprites": [{"depth": 3}]},
      "hitboxTriangles": [{"p1": [0, 0], "p2": [0, 10], "p3": [10, 0], "planeZSetup": {"dc": 7}},
                          {"p1": [0, 0], "p2": [4, 0], "p3": [0, 4], "planeZSetup": {"dc": 3, "ac": 0.5}}],
      "hitboxesList": [{"depth": -4, "shape": {"points": [[0, 0], [50, 0], [50, 50], [0, 50]]}}],
      "hitboxes": [{"points": [[0, 0], [0, 90], [90, 90], [90, 0]]}, {}]})");
  auto& sofa = room["sofa"];
  // The point lies in both triangles. The first is at depth 7, the second at 3 - 0.5 * 2 = 2, so
  // the nearer one wins; the result is that depth times -1000.
  EXPECT_EQ(sofa.GetHitResult({2, 1}), (Hit{true, -2000}));
  EXPECT_EQ(sofa.GetHitResult({5, 5}), (Hit{true, -7000})) << "on the edge of a clockwise triangle";
  // Both kinds of hitbox cover this point, but they are not asked as long as there are triangles.
  EXPECT_FALSE(sofa.GetHitResult({21, 1}).isHit);
  sofa.SetOwnedVariationIndex(1);
  // The second variation brings triangles of its own, which replace the object's instead of adding
  // to them.
  EXPECT_TRUE(sofa.GetHitResult({21, 1}).isHit);
  EXPECT_FALSE(sofa.GetHitResult({2, 1}).isHit);

  // Index 2 picks neither listed variation, so with the object's triangles gone too, the hitbox
  // list takes the tap with its own depth of -4.
  sofa.SetOwnedVariationIndex(2);
  sofa.hitboxTriangles.clear();
  EXPECT_EQ(sofa.GetHitResult({21, 1}), (Hit{true, -4}));
  sofa.hitboxesList.clear();
  // Plain hitboxes carry no depth. The answer is 9, the highest sprite depth of any look, and the
  // empty second shape catches nothing.
  EXPECT_EQ(sofa.GetHitResult({80, 80}), (Hit{true, 9}));
  EXPECT_FALSE(sofa.GetHitResult({95, 80}).isHit);

  // Marker lines go one below the lowest sprite, 3 - 1, or one above the highest, 9 + 1. Both
  // count the sprites of looks that are not shown.
  EXPECT_EQ(sofa.depthForMarkerLines(), 2);
  sofa.sceneObjectInfo.isMarkersAbove = true;
  EXPECT_EQ(sofa.depthForMarkerLines(), 10);
}

TEST(RoomObjects, GrowIntoPlaceAfterTheirDelayButLeaveTheirShadowsAlone) {
  TestRoom room(
      R"({"name": "sofa", "variations": [{"sprites": [{"pivotPosition": [5, -9, 0]}, {"isShadow": true}]}]})");
  VisualObjectVariation& look = *room.View("sofa").variations[0];
  const GameObject& pivot = *look.sprites[0]->pivotTransform;
  look.SetActive(true);
  look.ScaleAnimation(0.5f, true);
  // Still within the delay of 0.5 s, so the look keeps its full size; 0.1 s later it has started
  // to grow from a smaller one.
  room.StepSeconds(0.45f);
  EXPECT_EQ(pivot.localScale(), Vec3(1));
  room.StepSeconds(0.1f);
  EXPECT_LT(pivot.localScale().y, 1);
  EXPECT_EQ(look.sprites[1]->pivotTransform->localScale(), Vec3(1));
  room.StepSeconds(1);
  EXPECT_EQ(pivot.localScale(), Vec3(1));
  // Scaling happens about the pivot, which must end where the config put it.
  EXPECT_EQ(pivot.localPosition(), Vec3(5, -9, 0));
}

TEST(RoomScene, CoversTheViewLessItsMarginsAndZoomsTowardsAnOverriddenHandle) {
  TestRoom room(
      R"({"name": "sofa", "variations": [{}], "iconHandlePosition": [150, -50, 0],
      "sceneObjectInfo": {"isVisualObjectOverriden": true, "objectOverride": {"iconHandlePositionOffset": [10, 0, 0]}}})",
      {.replacements = {{"DecoratingSceneConfig", R"({"roomConfigs": [{"roomName": "Den"}]})"},
                        {"SceneObjectsDB",
                         R"({"maxMargins": {"totalWidth": 200, "totalHeight": 100, "leftMargin": 40}})"}}});
  // The left margin of 40 leaves 160 of the 200 units in view, so x 40 falls on the left edge of
  // the screen, 640 from the middle.
  EXPECT_EQ(room.scene.PSDToWorldPoint({40, -50}), Vec3(-640, 0, 0));
  // The width needs 1280 / 160 = 8 pixels a unit and the height 720 / 100 = 7.2. The larger covers
  // the screen, so its top edge is 360 / 8 = 45 above the middle: -50 + 45 = -5.
  EXPECT_EQ(room.scene.WorldToPSDPoint({640, 360}), Vec3(200, -5, 0));

  room.scene.ZoomIn(room.View("sofa"));
  room.StepSeconds(1.1f);
  EXPECT_NEAR(room.scene.rootTransform->localScale().x, 1.05f, 1e-4f);
  // The override moves the handle from 150 to 160, 40 units right of the middle at 120, or 320
  // pixels. The root shifts by a tenth of that the other way; without the override it would be
  // -24.
  EXPECT_NEAR(room.scene.rootTransformOffset().x, -32, 1e-3f);
  room.scene.ZoomOut();
  room.StepSeconds(1);
  EXPECT_NEAR(room.scene.PSDToWorldPoint({40, -50}).x, -640, 1e-3f);
}

TEST(RoomMirror, ShowsTheLookThatTheRoomShowsWithTheDefaultLookLast) {
  TestRoom room(R"({"name": "sofa", "hasDefaultVariation": true, "defaultVariation": {"name": "worn"},
      "variations": [{"name": "plain", "sprites": [{"spriteName": "seat"}, {"isShadow": true}]}, {"name": "striped"}]})");
  auto& space = room.AddRoot("Space").AddComponent<RoomCharacterScene>();
  space.scene = room.scene;
  space.worldCamera = room.AddRoot("Eye").AddComponent<Camera>();
  space.Init();
  CharacterVisualObjectBehaviour& mirror = *space.GetVisualObjectBehaviourByName("sofa");
  const auto shown = [&] {
    std::string names;
    // Joins the names of all visible looks, so two shown at once would give a name that matches no
    // expectation.
    for (const CharacterVisualObjectVariation* look : mirror.allVariations)
      names += look->gameObject().activeSelf() ? look->gameObject().name : "";
    return names;
  };

  VisualObjectBehaviour& sofa = room.View("sofa");
  sofa.SetVisualState();
  // The sofa is not owned yet, so the default look is shown; the indices below count once it is
  // owned.
  EXPECT_EQ(shown(), "worn");
  EXPECT_EQ(mirror.defaultVariation, mirror.allVariations.back());
  sofa.visualObject.SetIsOwned(true);
  // An index past the last variation shows no look at all, not the default one.
  for (const auto& [index, name] : {std::pair{1, "striped"}, {0, "plain"}, {7, ""}}) {
    sofa.visualObject.SetOwnedVariationIndex(index);
    sofa.SetVisualState();
    EXPECT_EQ(shown(), name) << index;
  }
  // Stops the test if the list is empty or too long, since the next line reads its first entry.
  ASSERT_EQ(mirror.variations[0]->sprites.size(), 1) << "shadows are left out";
  EXPECT_EQ(mirror.variations[0]->sprites[0]->gameObject().name, "seat");
}

// The copy of an object's collision meshes, which marks where it stands before the characters, is sorted as
// the set-up says, also after it has been hidden and shown again.
TEST(RoomMirror, AnObjectsGeometryKeepsItsSortingWheneverItIsShown) {
  HeadlessGame game;
  GameObject& original = game.AddRoot("sofa");
  GameObject& collision = original.AddChild("data").AddChild("sofa_collision");
  collision.AddComponent<MeshRenderer>(Mesh::Quad());
  // The collision root has a mesh itself and another in its child, and both must be copied.
  collision.AddChild("cushion").AddComponent<MeshRenderer>(Mesh::Quad());
  const DecoratingScene3DSetup::VisualObject entry{.rootTransform = original, .collisionRoot = collision};

  auto& item = game.AddRoot("Copy").AddComponent<CharacterVisualObjectSceneItem>();
  item.Init(entry, Material::Unlit(), {4, 2});
  item.SetActive(false);
  ASSERT_EQ(item.meshes.size(), 2u);
  // Wipes the sorting while the copy is hidden, so the right values can come back only if
  // SetActive applies them again.
  for (MeshRenderer* mesh : item.meshes) mesh->SetSorting({});
  item.SetActive(true);
  for (const MeshRenderer* mesh : item.meshes) EXPECT_EQ(mesh->sorting(), (Sorting{4, 2}));
}

}  // namespace
}  // namespace rivetta
