/*
 * Bakes small cars written as JSON and checks what the bake makes of their parts, handles, nuts,
 * colliders, material tags, linked geometry and variations. Much of the meaning lies in object
 * names, with endings such as _ignore, _handle or _variant, so a renamed object can change its
 * role. Errors that a bake reports have to be announced to the log before the car is built. The
 * last tests turn to the shipped cars and their design files.
 */
#include <gmock/gmock.h>

#include <set>

#include "car/authoring/CarBake.h"
#include "car/authoring/CarModelColliders.h"
#include "car/authoring/MarkMeshMaterialsWithTag.h"
#include "car/camera/CarCamera.h"
#include "car/format/SceneFile.h"
#include "car/geometry/CarTools.h"
#include "car/geometry/CopyPositionFromSkeleton.h"
#include "car/geometry/GeometryConnectorSettings.h"
#include "car/geometry/PartTemplate.h"
#include "car/model/PartCollider.h"
#include "car/model/WorldButtonHandle.h"
#include "car/nuts/NutDefinition.h"
#include "car/variants/SubpartVariant.h"
#include "car/welding/WeldingLine.h"
#include "engine/physics/Collider.h"
#include "engine/platform/AssetPath.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "support/HeadlessGame.h"
#include "support/TestCar.h"

namespace rivetta {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;

TEST(CarBake, FindsPartsAndNumbersTheirGroups) {
  HeadlessGame game;
  // The skeleton, the _IGNORE object and those with PartHinge or DrivePart do not become parts. A
  // _group_ object gives way to its children, which share one number, so the count runs 0, 1, 2,
  // 2, 3.
  const TestCar car{R"(
      "Car/skeleton_main": {}, "Car/A": {}, "Car/Wheel_IGNORE": {}, "Car/B": {}, "Car/Hinge": {"PartHinge": {}},
      "Car/_group_doors": {"active": false, "CarModelPart": {}}, "_group_doors/C": {}, "_group_doors/D": {},
      "Car/Drive": {"DrivePart": {}}, "Car/E": {})",
                    R"({"indexAsGroup": true})"};
  std::vector<int> groups;
  for (const CarModelPart* part : car.model().parts) groups.push_back(part->partInfo.groupIndex);

  EXPECT_THAT(NamesOf(car.model().parts), ElementsAre("A", "B", "C", "D", "E"));
  EXPECT_THAT(groups, ElementsAre(0, 1, 2, 2, 3));
  // The group was inactive in the data. It is switched on, as otherwise its children could not
  // show.
  EXPECT_TRUE(car["_group_doors"].activeSelf());
  EXPECT_EQ(car["_group_doors"].GetComponent<CarModelPart>(), nullptr);
  EXPECT_GT(car.model().nuts.nutSize(), 0);
}

TEST(CarBake, SortsChildrenByTheFirstConventionThatFits) {
  HeadlessGame game;
  // One_handle and Two_handle both fit, and the later one wins. A name with nut or variant in it
  // goes to that convention first, so A_nut_handle is a nut and Pick_variant_handle is no plain
  // handle.
  const TestCar car{R"(
      "Car/Door": {}, "Door/Top_handle": {}, "Door/Left_ButtonHandle": {}, "Door/Junk_ignore": {},
      "Door/Skin": {"CarModelSubpart": {"subpartInfo": {"nutTransformsPrefix": "Bolt"}}},
      "Skin/One_handle": {}, "Skin/Two_handle": {}, "Skin/A_nut_handle": {}, "Skin/Pick_variant_handle": {},
      "Skin/Plain_variant": {}, "Plain_variant/BoltOuter": {}, "BoltOuter/BoltInner": {}, "Plain_variant/bolt": {},
      "Skin/Fancy_Variant": {}, "Fancy_Variant/BoltElsewhere": {})"};
  const CarModelPart& door = car.Part("Door");
  const CarModelSubpart& skin = car.Subpart("Skin");

  EXPECT_THAT(NamesOf(door.subparts), ElementsAre("Skin"));
  EXPECT_THAT(NamesOf(door.worldButtonHandles), ElementsAre("Left_ButtonHandle"));
  EXPECT_EQ(door.buttonHandleTransform->name, "Top_handle");
  EXPECT_EQ(skin.handleTransform().name, "Two_handle");
  EXPECT_EQ(skin.variantHandle->name, "Pick_variant_handle");
  EXPECT_THAT(NamesOf(skin.variants), ElementsAre("Plain_variant", "Fancy_Variant"));
  // The prefix is matched by case, so bolt is left out. The search goes below the children but
  // stops at a match, so BoltInner is left out too. BoltElsewhere, in the second variant, is not
  // taken either.
  EXPECT_THAT(NamesOf(skin.nutTransforms), ElementsAre("A_nut_handle", "BoltOuter"));
}

TEST(CarBake, ReportsACycleAndTheCarStillSettles) {
  HeadlessGame game;
  game.log.ExpectError("Circular reference in hideWhenNotActive in A");
  game.log.ExpectError("Circular reference in hideWhenNotActive in B");
  const TestCar car{R"(
      "Car/A": {"CarModelPart": {"partInfo": {"isDefault": true, "hideWhenNotActive": ["B"]}}},
      "Car/B": {"CarModelPart": {"partInfo": {"isDefault": true, "hideWhenNotActive": ["A"]}}},
      "Car/Outside": {"CarModelPart": {"partInfo": {"isDefault": true, "hideWhenNotActive": ["A"]}}})"};

  // The chain follows hideWhenNotActive from part to part. If its first line is not in the log,
  // find gives the end, and the assertion on the distance stops the test before chain[1] is read.
  const auto chain = std::ranges::find(game.log.lines, "C-A");
  ASSERT_GE(game.log.lines.end() - chain, 3);
  EXPECT_EQ(chain[1], "C-B");
  EXPECT_FALSE(car.Part("Outside").isShowing());
}

TEST(CarBake, TapsHitOnlyTheColliderCopyOfWhatShows) {
  HeadlessGame game;
  const TestCar car{R"(
      "Car/Door": {"position": [0, 2, 0]},
      "Door/Skin": {"position": [3, 0, 0]}, "Skin/Bare": {},
      "Skin/Panel": {"MeshRenderer": {"mesh": "Cube"}, "MeshCollider": {}},
      "Door/Loose_Collider": {"BoxCollider": {}},
      "Door/Spray": {"PaintTransformation": {}}, "Spray/StandIn": {"BoxCollider": {}})"};
  // Sends a ray along z just above the door's height of 2. Null means that nothing was hit or that
  // the collider is not one of the copies.
  const auto tap = [](float x) {
    const auto hit = physics::Raycast({{x, 2.1f, -5}, axis::forward});
    return hit ? hit->collider->gameObject().GetComponent<PartCollider>() : nullptr;
  };
  EXPECT_EQ(tap(3), nullptr);

  car.Buy("Door");
  ASSERT_TRUE(tap(3) && tap(0));
  // The tap at 3 meets the copy of Panel and leads to its subpart; the one at 0 meets a collider
  // directly under the door, which has a part but no subpart.
  EXPECT_EQ(tap(3)->subpart.get(), &car.Subpart("Skin"));
  EXPECT_EQ(tap(0)->subpart.get(), nullptr);
  EXPECT_EQ(tap(0)->part.get(), &car.Part("Door"));
  // The original collider is off, so it cannot take the tap in place of its copy. The one below a
  // PaintTransformation is not copied and stays on.
  EXPECT_FALSE(car.Get<Collider>("Panel").isEnabled());
  EXPECT_TRUE(car.Get<Collider>("StandIn").isEnabled());

  // Setting up the physics again does not add to the copies: each name is found once in the list
  // below. Bare has no collider and gets no copy.
  car.model().InitPhysics();
  ASSERT_TRUE(tap(3));
  EXPECT_EQ(tap(3)->subpart.get(), &car.Subpart("Skin"));
  std::vector<std::string> copied;
  car.model().colliders->gameObject().Visit(Search::IncludeInactive,
                                            [&](auto& it) { copied.push_back(it.name); });
  EXPECT_THAT(copied, ElementsAre("ColliderRootTransform", "Door", "Skin", "Panel", "Loose_Collider"));
}

TEST(CarBake, TagsMaterialsBySelectorAndByName) {
  HeadlessGame game;
  const TestCar car{R"(
      "Car/Art_ignore": {"MarkMeshMaterialsWithTag": {"ignorePaths": ["/Body/Door/Glass"]}},
      "Art_ignore/Body": {},
      "Body/Door": {"MeshRenderer": {"mesh": "Cube", "materials": ["red", "green", "blue"]}},
      "Door/Glass": {"MeshRenderer": {"mesh": "Quad"}},
      "Car/Named_ignore": {},
      "Named_ignore/Hood_tg_paint_2": {"MeshRenderer": {"mesh": "Cube"}},
      "Named_ignore/Seat_tg__x": {}, "Seat_tg__x/Inner_tg_other": {"MeshRenderer": {"mesh": "Cube"}})"};
  const auto describe = [](const std::vector<MeshMaterialTag>& tags) {
    std::vector<std::string> lines;
    for (const auto& [tag, renderer, slot] : tags) {
      lines.push_back(fmt::format("{} {} {}", tag, renderer->gameObject().name, slot));
    }
    return lines;
  };
  // The tag is what follows _tg_, without a number at the end. It also covers meshes below its
  // object, and the outer one wins: Inner gets _x and not other.
  EXPECT_THAT(describe(MarkMeshMaterialsWithTag::FindAllMeshMaterialTags(car["Named_ignore"])),
              ElementsAre("paint Hood_tg_paint_2 -1", "_x Inner_tg_other -1"));

  // A selector is a path with an optional leading slash, a star for what is below, or a list of
  // material slots at its end. A bad slot does not undo the good ones: 1,3 still tags slot 1 and
  // reports 3. The star passes over Glass, which ignorePaths names.
  const struct {
    std::string selector;
    std::vector<std::string> found;
    std::string error;
  } cases[] = {
      {"/Body/Door/<Material:0,2", {"t Door 0", "t Door 2"}, ""},
      {"Body/*", {"t Door -1"}, ""},
      {"/Body/Door/", {"t Door -1"}, ""},
      {"/Body/Door/<Material:1,3", {"t Door 1"}, "has not got index 3"},
      {"/Body/Door/<Material:x", {}, "Can't parse material index x"},
      {"/Body/*/", {}, "Does not end with *"},
      {"/Body//Door", {}, "empty space traversed path: /Body"},
      {"/Body/Roof", {}, "Can't find transform 'Roof'"},
      {"/Body", {}, "No mesh renderer at '/Body'"},
  };
  auto& marks = car.Get<MarkMeshMaterialsWithTag>("Art_ignore");
  for (const auto& [selector, found, error] : cases) {
    if (!error.empty()) game.log.ExpectError(error);
    marks.tags = {{selector, "t"}};
    EXPECT_THAT(describe(marks.FindAllMeshMaterialTags()), ElementsAreArray(found)) << selector;
  }
}

TEST(CarBake, BringsInLinkedGeometryAndSnapsWheelsToTheSkeleton) {
  HeadlessGame game;
  // With a slash after the brackets the path is followed exactly, and Block lies under Parts, so
  // it is not found. Without the slash Block is looked for by name, also below the first level.
  game.log.ExpectError("Missing Path [Kit]/Block");
  game.log.ExpectError("Missing Link Other");
  const TestCar car{R"(
      "Car/Kit_ignore": {"position": [10, 0, 0]}, "Kit_ignore/Parts": {},
      "Parts/Block": {"position": [1, 0, 0], "MeshRenderer": {"mesh": "Cube", "materials": ["red"]}},
      "Car/skeleton": {"position": [0, 0, -3]},
      "Car/Running": {
        "GeometryConnectorSettings": {"links": [{"name": "Kit", "linkObject": "Kit_ignore",
                                                 "positionRelativeToRoot": true, "offset": [0, 2, 0]}]},
        "GeometryConnector": {"connections": [{"path": "[Kit]Block"}, {"path": "[Kit]/Block"}, {"path": "[Other]/"}]},
        "CarSkeletonDefinition": {"skeletonPoints": [{"position": "Wheel_Rear1_Right", "transform": "skeleton"}]}},
      "Running/WheelRearRight_2": {"CopyPositionFromSkeleton": {"localOffset": [0.5, 0, 0]}})"};
  const CarModelPart& running = car.Part("Running");

  ASSERT_THAT(NamesOf(running.subparts), ElementsAre("WheelRearRight_2", "Block"));
  // The data gives no position, so it is read from the name, whose _2 leads to Wheel_Rear1_Right.
  // The skeleton point at (0, 0, -3) plus the offset of 0.5 in x gives the result.
  EXPECT_EQ(running.subparts[0]->localPositionAtStart, Vec3(0.5f, 0, -3));
  // Relative to the kit's root Block is at x = 1; the root's own 10 is left out and the link's
  // offset adds 2 in y.
  EXPECT_EQ(running.subparts[1]->gameObject().position(), Vec3(1, 2, 0));
  EXPECT_EQ(running.subparts[1]->gameObject().GetComponent<MeshRenderer>()->sharedMaterial()->name, "red");
  EXPECT_FALSE(car["Kit_ignore"].activeSelf());
}

TEST(CarBake, AVariationWithoutAMaterialBringsBackEverySlotAsItWas) {
  HeadlessGame game;
  const TestCar car{R"(
      "Car/Hood": {}, "Hood/Panel": {
          "MaterialChangeVariation": {"config": {"variantIndex": 2, "groupName": "Finish"}},
          "MeshRenderer": {"mesh": "Cube", "materials": ["red", "green", "blue"]}},
      "Panel/Trim": {"MeshRenderer": {"mesh": "Cube", "materials": ["red"]}})"};
  std::vector<std::string> made;
  for (const VariantModification& change : car.Subpart("Panel").variantModifications) {
    made.push_back(fmt::format("{} {} {} {} {}", change.groupName, change.variantIndex,
                               change.rendererToApplyTo->gameObject().name, change.materialIndex,
                               change.materialToApply->name));
  }
  // The config names no material, so each slot gets a change that puts its present one back. Panel
  // has three slots and Trim, below it, one, which makes four entries.
  EXPECT_THAT(made, ElementsAre("Finish 2 Panel 0 red", "Finish 2 Panel 1 green", "Finish 2 Panel 2 blue",
                                "Finish 2 Trim 0 red"));
}

TEST(CarGeometryTools, FindLinkedObjectsGuessWheelsAndSwitchToolsBelowTheFirstFork) {
  HeadlessGame game;
  game.log.ExpectError("Missing Path [Engine]/Block");
  GameObject& kit = game.AddRoot("Kit");
  GameObject& block = kit.AddChild("Parts").AddChild("Block");
  auto& links = game.AddRoot("Links").AddComponent<GeometryConnectorSettings>();
  links.links = {{.name = "Engine", .linkObject = kit}};
  EXPECT_EQ(links.GetObject("[Engine]/Parts/Block"), &block);
  EXPECT_EQ(links.GetObject("[Engine]Block"), &block);
  EXPECT_EQ(links.GetObject("[Engine]/Block"), nullptr);
  EXPECT_EQ(links.GetObject("Engine/Block"), nullptr);
  auto& mark = game.AddRoot("Doors").AddComponent<PartTemplate>();
  EXPECT_EQ(mark.linkName(), "");
  mark.path = "[Body]/Doors/Left";
  EXPECT_EQ(mark.linkName(), "Body");

  using enum CarSkeletonDefinition::Position;
  // Front is tried before rear, so FrontLeftRear is a front wheel; fr and rl are read as well, and
  // _2 leads to the Rear1 pair.
  const std::pair<std::string, CarSkeletonDefinition::Position> wheels[] = {
      {"WheelRearRight_2", Wheel_Rear1_Right},
      {"Back_left_2", Wheel_Rear1_Left},
      {"BackRight", Wheel_Rear_Right},
      {"FrontLeftRear", Wheel_Front_Left},
      {"wheel_fr", Wheel_Front_Right},
      {"wheel_rl", Wheel_Rear_Left},
      {"spare", Wheel_Rear_Right}};
  for (const auto& [name, expected] : wheels) {
    auto& snap = game.AddRoot(name).AddComponent<CopyPositionFromSkeleton>();
    // Set first because a name that tells nothing, such as spare, leaves the position as it was.
    snap.position = Wheel_Rear_Right;
    snap.Reset();
    EXPECT_EQ(snap.position, expected) << name;
  }

  GameObject& bench = game.AddRoot("Bench");
  // Bench has a single child, so the switching starts one level down, among the children of Shelf.
  // Shelf itself stays on, as switching it off would hide them all.
  GameObject& shelf = bench.AddChild("Shelf");
  for (const char* tool : {"Drill", "Welder", "Blaster"}) shelf.AddChild(tool);
  auto& tools = bench.AddComponent<CarTools>();
  tools.ShowCategory({.visible = {*shelf.Find("Welder")}});
  const auto shown = [&] {
    std::vector<std::string> names;
    for (const GameObject& tool : shelf.children()) {
      if (tool.activeSelf()) names.push_back(tool.name);
    }
    return names;
  };
  EXPECT_THAT(shown(), ElementsAre("Welder"));
  tools.ShowAll();
  EXPECT_THAT(shown(), ElementsAre("Drill", "Welder", "Blaster"));
  EXPECT_TRUE(shelf.activeSelf());
}

TEST(SceneFile, SaysWhereAndWhyItIsWrong) {
  HeadlessGame game;
  // Unknown names are errors and are not skipped. A number in quotes is refused, and a reference
  // by name must fit exactly one object, which has the needed component.
  const std::pair<std::string, std::string> cases[] = {
      {R"("Car/A": {"CarModelPrat": {}})",
       "design.json: objects.Car/A.CarModelPrat: no such field or component"},
      {R"("Car/A": {"CarModelPart": {"partInfo": {"price": "2"}}})",
       "partInfo.price: expected a whole number"},
      {R"("Car/A": {"CarModelPart": {"model": "Van"}})", "model: there is no object \"Van\""},
      {R"("Car/A": {"CarModelPart": {"model": "A"}})", "model: \"A\" has no CarModel"},
      {R"("Car/A": {}, "A/A": {"WeldingLine": {"from": "A"}})", "\"A\" fits both /Car/A and /Car/A/A"},
      {R"("Car/A": {"MeshRenderer": {"mesh": "Cube", "materials": ["pink"]}})",
       "there is no material \"pink\""},
      {R"("Car/A": {"template": "../config"})", "there is no such file"},
  };
  for (const auto& [entries, message] : cases) {
    const auto build = [&, text = entries] { TestCar{text}; };
    EXPECT_THAT(build, testing::ThrowsMessage<DataError>(HasSubstr(message)));
  }
}

// Another machine may round the last digit another way.
bool AreAlike(const Json& a, const Json& b) {
  // The tolerance is absolute, so 1.0004 equals 1 and 1.002 does not.
  if (a.number() && b.number()) return std::abs(*a.number() - *b.number()) < 1e-3;
  if (a.array() && b.array()) return std::ranges::equal(*a.array(), *b.array(), AreAlike);
  if (!a.object() || !b.object()) return a == b;
  return std::ranges::equal(*a.object(), *b.object(), [](const auto& first, const auto& second) {
    return first.first == second.first && AreAlike(first.second, second.second);
  });
}

TEST(ShippedCars, AreBakedFromTheirPresentDesigns) {
  HeadlessGame game;
  FileSystem disk;
  for (const char* name : {"classic", "pickup"}) {
    const auto folder = AssetPath("cars") / name;
    const auto design = SceneFile::Parse(disk.Read(folder / SceneFile::designFileName),
                                         disk.Read(folder / SceneFile::modelFileName), name);
    // The design is baked afresh in memory and compared with the scene file on disk, so a design
    // edited without a new bake fails, and the message gives the command to run.
    const bool isCurrent =
        AreAlike(BakeCar(*design), Json::Parse(disk.Read(folder / SceneFile::sceneFileName)));
    EXPECT_TRUE(isCurrent) << "run: rivetta-tool bake-car assets/cars/" << name;
  }
}

// A view that is misspelt is passed over in silence, and the tasks dialog has room for three cards.
TEST(ShippedCars, NameOnlyViewsTheyHaveAndOpenAtMostThreeTasksUntilTheyAreDone) {
  for (const char* name : {"classic", "pickup"}) {
    SCOPED_TRACE(name);
    HeadlessGame game;
    GameObject& root = World::current().activeScene().AddRoot(
        "Root", [&](GameObject& object) { SceneFile::Load(name)->BuildInto(object); });
    CarModel& car = *root.GetComponentInChildren<CarModel>();
    car.InitForRuntime();

    std::set<std::string> views;
    for (auto* it : root.GetComponentsInChildren<CarModelPart>()) views.insert(it->partInfo.cameraName);
    for (auto* it : root.GetComponentsInChildren<CarModelSubpart>()) views.insert(it->subpartInfo.cameraName);
    for (auto* it : root.GetComponentsInChildren<NutDefinition>())
      views.insert(it->definition.cameraPosition);
    for (auto* it : root.GetComponentsInChildren<WeldingLine>()) views.insert(it->cameraPosition);
    for (const auto& group : car.modelInfo.variantGroups) views.insert(group->cameraName);
    // An empty name means that no view was asked for.
    views.erase("");
    for (const std::string& view : views) {
      EXPECT_TRUE(root.GetComponentInChildren<CarCamera>()->GetCarCamera(view)) << view;
    }

    // Each pass buys the last task on offer, so there is progress until the car is passed. An
    // empty list before that would leave nothing to buy, and the assertion ends the test there.
    while (!car.GetProgressState().isPassed()) {
      const std::vector<CarModelPart*> tasks = car.AvailablePartsAsTasks();
      ASSERT_FALSE(tasks.empty());
      EXPECT_LE(tasks.size(), 3u);
      tasks.back()->partInfo.SetOwned(true);
    }
  }
}

}  // namespace
}  // namespace rivetta
