/*
 * Takes rooms from the catalogue through loading, statistics and authoring. Loads and statistics
 * run over several frames, so the tests step them together with the game until they finish. The
 * shared RoomsDB holds each room's scene and loaded bundle, and RoomsBackend holds progress and
 * the selected index. Expected errors are announced to the log before the step that causes them.
 * The authoring tests bake a 3D set-up into flat configs and compare a rebuilt room with the
 * shipped one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/platform/AssetPath.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "rooms/authoring/DecoratingScene3DSetup.h"
#include "rooms/authoring/RoomAuthoring.h"
#include "rooms/authoring/RoomsStats.h"
#include "rooms/format/RoomFile.h"
#include "services/bundles/files/AssetBundle.h"
#include "support/Bombs.h"
#include "support/HeadlessGame.h"

namespace rivetta {
namespace {

// Starts the count and steps the game until the component reports that it is done, so callers can
// read the finished log at once.
void RunStats(HeadlessGame& game) {
  auto& stats = game.AddRoot("Stats").AddComponent<RoomsStats>();
  stats.CheckStats();
  while (stats.isChecking()) game.Step();
}

TEST(RoomCatalogue, PassesOverRemovedRoomsAndClampsTheSelection) {
  HeadlessGame game{
      {.replacements = {{"RoomsDB", R"({"roomsList": [{"name": "A"}, {"name": "B", "remove": true},
                                                     {"name": "C"}, {"name": "D", "isOnlyForEditor": true}]})"}}}};
  RoomsDB& catalogue = *RoomsDB::instance();
  const auto& list = catalogue.roomsList;
  // B is removed and D is for the editor only, so A leads to C and nothing follows C. Asked about
  // the removed B itself, the catalogue gives the first room.
  EXPECT_EQ(catalogue.NextRoom(&list[0]), &list[2]);
  EXPECT_EQ(catalogue.NextRoom(&list[1]), &list[0]);
  EXPECT_EQ(catalogue.NextRoom(&list[2]), nullptr);

  EXPECT_TRUE(list[2].isLocked());
  // C opens once A is passed; the removed B between them does not hold it back.
  RoomsBackend::instance().GetRoom("A")->SetIsPassed(true);
  EXPECT_TRUE(list[2].isOpen());
  // Index 7 ends at C, the last room that can be played, not at D, the last in the list; -2 ends
  // at A.
  for (const auto& [index, name] : {std::pair{7, "C"}, {-2, "A"}}) {
    RoomsBackend::instance().SetSelectedRoomIndex(index);
    EXPECT_EQ(catalogue.ActiveRoom().name, name);
  }
}

TEST(RoomCatalogue, ABundleThatHoldsNoSoundRoomEndsInAnError) {
  HeadlessGame game;
  RoomsDB::Room& room = RoomsDB::instance()->roomsList[1];
  // Leaves the objects array, the config and the outer object open. Each case that uses it adds
  // its own objects and closes all three.
  const std::string start = R"({"name": "Kitchen", "config": {"width": 8, "height": 8, "objects": [)";
  // Each bundle is faulty in one way, and the text beside it must appear in the logged error, so a
  // case that fails for some other reason does not pass.
  const std::pair<AssetBundle::Files, const char*> cases[] = {
      {{{"readme.txt", "Hello"}}, "room.json: it is not in the bundle"},
      {{{"room.json", "{}"}}, "a room needs one"},
      {{{"room.json", start + R"({"dashLines": [{"points": [[0, 0]]}]}]}})"}}, "four points"},
      {{{"room.json", start + R"({"variations": [{"thumbnailName": "a.png"}]}]}})"}, {"a.png", "?"}},
       "not a picture"},
      // Each look decodes the picture for itself: twice a texture of the largest size.
      {{{"room.json",
         start + R"({"variations": [{"thumbnailName": "a.png"}, {"thumbnailName": "a.png"}]}]}})"},
        {"a.png", BlackPng(Bitmap::largestSide, Bitmap::largestSide)}},
       "a.png: with it the room's pictures would take more than 100 MB once decoded"},
      {{{"room.json",
         start + R"(]}, "setup": {"model": "a.glb"}, "characters": [{"model": "../../secret"}]})"},
        {"a.glb", FileSystem{}.Read(AssetPath("rooms/LivingRoom/setup.glb"))}},
       "leads out of its folder"}};
  for (const auto& [files, reason] : cases) {
    const std::filesystem::path bundle = game.folder.path / "room.zip";
    FileSystem{}.Write(bundle, AssetBundle::Pack("Kitchen", files));
    // The room is pointed at the file just packed, so the load goes through the same bundle
    // address as a download but stays on disk.
    room.assetBundleURLAndroid = "file://" + bundle.string();
    game.log.ExpectError(reason);

    const auto request = std::make_shared<RoomsDB::LoadRoomRequest>(room);
    // The routine and the game advance in turn, since the load may wait for work that is done in
    // the game's frames. Step returns false when the routine has ended.
    for (Routine load = RoomsDB::instance()->LoadRoom(request); load.Step();) game.Step();
    EXPECT_TRUE(request->isDone && request->isError && !room.sceneBehaviour) << reason;
  }
}

TEST(RoomCatalogue, KeepsTheBundleOfALoadedRoomUntilTheNextLoad) {
  HeadlessGame game;
  std::vector<RoomsDB::Room>& rooms = RoomsDB::instance()->roomsList;
  RoomsDB::Room& kitchen = rooms[1];
  // The test needs a room that comes in a bundle. Were the kitchen given a scene name, the checks
  // below would no longer test that.
  ASSERT_TRUE(kitchen.sceneName.empty());
  const auto load = [&](RoomsDB::Room& room) {
    const auto request = std::make_shared<RoomsDB::LoadRoomRequest>(room);
    for (Routine routine = RoomsDB::instance()->LoadRoom(request); routine.Step();) game.Step();
    EXPECT_TRUE(request->isDone && !request->isError && room.sceneBehaviour) << room.name;
  };

  load(kitchen);
  ASSERT_TRUE(kitchen.loadedAssetBundle);
  EXPECT_TRUE(kitchen.loadedAssetBundle->Contains(RoomFile::builtName));
  // Loading another room is what lets go of the kitchen's bundle; until then it must stay, as the
  // loaded room may still read from it.
  load(rooms[0]);
  EXPECT_FALSE(kitchen.loadedAssetBundle);
  EXPECT_FALSE(rooms[0].loadedAssetBundle) << "a shipped room comes in none";
}

TEST(RoomStatistics, AddUpTheShippedRoomsAndPassOverOneThatCannotBeLoaded) {
  HeadlessGame game;
  auto& rooms = RoomsDB::instance()->roomsList;
  const int first = rooms[0].totalStarsInRoom, second = rooms[1].totalStarsInRoom;
  RunStats(game);
  EXPECT_THAT(game.log.lines,
              testing::IsSupersetOf({fmt::format("LivingRoom: {}", first), fmt::format("Kitchen: {}", second),
                                     fmt::format("Total: {}", first + second)}));
  // The count loads each room in turn and must not leave its scene behind.
  EXPECT_FALSE(rooms[0].sceneBehaviour);

  // No scene goes by this name, so the first room fails to load. The total must then be the second
  // room's stars alone, not a stop or an old sum.
  rooms[0].sceneName = "Attic";
  game.log.ExpectError("LivingRoom cannot be loaded");
  game.log.ExpectError("CANT LOAD ROOM LivingRoom");
  RunStats(game);
  EXPECT_EQ(game.log.lines.back(), fmt::format("Total: {}", second));
}

TEST(RoomAuthoringTools, BakeWhatFacesTheCameraFromAnyDepthOfContainers) {
  HeadlessGame game;
  GameObject& root = game.AddRoot("Setup");
  auto& setup = root.AddComponent<DecoratingScene3DSetup>();
  // A set-up without a camera cannot be projected, so Init throws until one is added.
  EXPECT_THROW(setup.Init(), DataError);

  root.AddChild("MainCAMERA").AddComponent<Camera>().orthographic = false;
  GameObject& sofa = root.AddChild("Sofa");
  sofa.SetPosition({0, 0, 5});
  GameObject& data = sofa.AddChild("Data").AddChild("data.001");
  // The mesh sits three levels below Data, which shows that containers are searched to any depth.
  data.AddChild("a_collision").AddChild("seat").AddChild("cushion").AddComponent<MeshRenderer>(Mesh::Cube());
  data.AddChild("a_Dashbox").AddComponent<MeshRenderer>(Mesh::Quad());
  data.AddChild("a_pivot").AddChild("handle");
  // This collision stands outside Data. Its cube must not add to the object's main triangles,
  // which stay at two.
  sofa.AddChild("other").AddChild("b_collision").AddComponent<MeshRenderer>(Mesh::Cube());
  setup.Init();

  ASSERT_EQ(setup.visualObjectList.size(), 1u);
  // Neither the camera's name nor this lookup depends on upper or lower case.
  const auto& baked = *setup.GetForName("sOFA");
  // Of the cube's six sides just the one that faces the camera is kept, as two triangles. The sofa
  // is at z 5 and the cube reaches half a unit towards the camera, hence the distance of 4.5.
  ASSERT_EQ(baked.collisionConfig.triangles.size(), 2u);
  EXPECT_FLOAT_EQ(baked.collisionConfig.triangles[0].distanceFromCamera, 4.5f);
  EXPECT_EQ(baked.namedCollisionConfigs.at(0).collisionConfig.triangles.size(), 2u);
  EXPECT_EQ(baked.dashboxConfig.shapes.at(0).points.size(), 4u);
  // The sofa stands on the camera's axis, so its handle lands in the middle of the screen, with
  // the depth 5 kept in z.
  EXPECT_EQ(baked.pivotConfig.pivots.at(0).screenPosition, Vec3(640, 360, 5));
}

TEST(RoomAuthoringTools, MakeTheShippedRoomFromItsDesign) {
  HeadlessGame game;
  const std::filesystem::path shipped = AssetPath("rooms/LivingRoom"), copy = game.folder.path / "room";
  std::filesystem::copy(shipped, copy, std::filesystem::copy_options::recursive);
  // Without the copied file, the build has to use what BakeSetup makes from the design, so the
  // bake must come first.
  std::filesystem::remove(copy / "setup.json");
  RoomAuthoring::BakeSetup(copy);
  RoomAuthoring::Build(copy);

  const auto layoutIn = [](const std::filesystem::path& folder) {
    return RoomFile::Parse(FileSystem{}.Read(folder / RoomFile::builtName), "room.json").config;
  };
  const GraphicsSceneConfig made = layoutIn(copy), expected = layoutIn(shipped);
  // Stops the test on a mismatch, because the loop uses one index for both lists.
  ASSERT_EQ(made.objects.size(), expected.objects.size());
  for (size_t i = 0; i < made.objects.size(); ++i) {
    const auto& object = made.objects[i];
    EXPECT_LT(glm::distance(object.iconHandlePosition, expected.objects[i].iconHandlePosition), 0.1f)
        << object.name;
    EXPECT_EQ(object.hitboxTriangles.size(), expected.objects[i].hitboxTriangles.size()) << object.name;
    for (const auto& triangle : object.hitboxTriangles) {
      // Reads the triangle's plane at one of its own corners; a plane that was badly fitted would
      // give a depth outside the room.
      EXPECT_THAT(triangle.GetZ(triangle.p2), testing::AllOf(testing::Gt(1), testing::Lt(50))) << object.name;
    }
  }
}

}  // namespace
}  // namespace rivetta
