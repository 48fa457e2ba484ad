/*
 * Feeds ReadGltf one small embedded document and checks what comes out, from the parsed Model
 * through BuildUnder to live objects in a World. Two tests edit a copy of that text, swapping a
 * fragment for another, so the fragments they search for must stay in it letter for letter. The
 * last test uses generated files of pictures instead.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <tuple>
#include <vector>

#include "engine/animation/ClipPlayer.h"
#include "engine/models/Gltf.h"
#include "engine/platform/TextEncoding.h"
#include "engine/render/Bitmap.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "support/Bombs.h"
#include "support/LogWatch.h"
#include "support/Printers.h"

namespace rivetta {
namespace {

// The buffer holds a triangle in the x-y plane, the times 0 and 2, a slide to z = 4, and the bytes 0, 1,
// 2, 7.
constexpr std::string_view doorFile = R"({
  "asset": {"version": "2.0"},
  "scenes": [{"nodes": [0]}],
  "nodes": [
    {"name": "car", "translation": [1, 2, 3], "rotation": [0, 0.70710678, 0, 0.70710678], "children": [1]},
    {"name": "door", "mesh": 0, "extras": {"price": 3}}],
  "meshes": [{"primitives": [
    {"attributes": {"POSITION": 0, "TEXCOORD_1": 4}, "indices": 3, "material": 0},
    {"attributes": {"POSITION": 0}}]}],
  "materials": [
    {"name": "glass", "alphaMode": "BLEND", "pbrMetallicRoughness": {"baseColorFactor": [0.214, 0, 1, 0.25]}}],
  "animations": [{
    "name": "open",
    "samplers": [{"input": 1, "output": 2}],
    "channels": [{"sampler": 0, "target": {"node": 1, "path": "translation"}}]}],
  "accessors": [
    {"bufferView": 0, "componentType": 5126, "type": "VEC3", "count": 3},
    {"bufferView": 0, "componentType": 5126, "type": "SCALAR", "count": 2, "byteOffset": 36},
    {"bufferView": 0, "componentType": 5126, "type": "VEC3", "count": 2, "byteOffset": 44},
    {"bufferView": 0, "componentType": 5121, "type": "SCALAR", "count": 3, "byteOffset": 68},
    {"bufferView": 0, "componentType": 5126, "type": "VEC2", "count": 3}],
  "bufferViews": [{"buffer": 0, "byteLength": 72}],
  "buffers": [{"byteLength": 72, "uri":
"data:application/octet-stream;base64,AAAAAAAAAAAAAAAAAACAPwAAAAAAAAAAAAAAAAAAgD8AAAAAAAAAAAAAAEAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAgEAAAQIH"}]
})";

TEST(Gltf, BuildsMirroredObjectsWithTheirMeshesMaterialsAndClips) {
  const Model model = ReadGltf(doorFile, "door.gltf");
  World world;
  GameObject& root = world.activeScene().AddRoot("root");
  model.BuildUnder(root);
  GameObject* door = root.Find("car/door");
  ASSERT_TRUE(door);
  // In the file, the car's quarter turn about y takes the door's point (1, 0, 0) to (0, 0, -1),
  // and its translation makes that (1, 2, 2). Negating z for the left-handed world gives (1, 2,
  // -2).
  EXPECT_LT(glm::distance(door->TransformPoint({1, 0, 0}), Vec3(1, 2, -2)), 1e-5f);
  EXPECT_EQ(model.roots[0].children[0].extras["price"], Json(3));

  const auto& renderer = *door->GetComponent<MeshRenderer>();
  // The second primitive has no indices, so its vertices count up from 3, after the three of the
  // first. The last two swap places because mirroring would otherwise turn the face away.
  EXPECT_THAT(renderer.mesh->triangles(1), testing::ElementsAre(3, 5, 4));
  EXPECT_EQ(renderer.mesh->normals()[0], axis::back);
  EXPECT_EQ(renderer.mesh->uv1()[1], Vec2(0, 0));
  ASSERT_EQ(renderer.sharedMaterial(), model.FindMaterial("glass"));
  // glTF gives base colours in linear light, and 0.214 there is about 0.5 in sRGB.
  EXPECT_NEAR(renderer.sharedMaterial()->color().r, 0.5f, 1e-3f);
  EXPECT_FALSE(renderer.sharedMaterial()->state.writesDepth);

  ASSERT_TRUE(model.FindClip("open"));
  root.AddComponent<ClipPlayer>(*model.FindClip("open"));
  // Thirty frames are half a second, a quarter of the two-second slide to z = 4, so z is 1 in the
  // file and -1 once mirrored. The tolerance is a little more than the slide of one frame, 2 / 60
  // = 0.033.
  for (int frame = 0; frame < 30; ++frame) world.Step();
  EXPECT_NEAR(door->localPosition().z, -1, 0.04f);
}

TEST(Gltf, NamesTheFileAndTheFaultOfDamagedData) {
  struct Damage {
    std::string_view good, bad, reason;
  };
  // Seven VEC3 need 84 bytes where the view has 72. Indices from byte 69 still end at 72 but read
  // 1, 2, 7, and there is no vertex 7. Accessor 0 gives three outputs for two times. The last case
  // turns the rest of the data into a name, so the JSON stays valid while the uri becomes an
  // absolute path.
  for (const auto& [good, bad, reason] : {
           Damage{R"("asset")", "asset", "parse error"},
           Damage{R"("mesh": 0)", R"("mesh": 4)", "mesh 4 is missing"},
           Damage{R"("children": [1])", R"("children": [0])", "car is not part of a tree"},
           Damage{R"("VEC3", "count": 3)", R"("VEC3", "count": 7)", "accessor 0 runs past its data"},
           Damage{R"(0, "byteLength": 72)", R"(0, "byteLength": 99)", "runs past its buffer"},
           Damage{R"("byteOffset": 68)", R"("byteOffset": 69)", "a triangle names a missing vertex"},
           Damage{R"("output": 2)", R"("output": 0)", "clip open do not match"},
           Damage{R"("data:)", R"("/proc/self/exe", "name": ")", "File not found"},
       }) {
    std::string text(doorFile);
    // Only the first match is replaced, and a fragment that doorFile lacks makes replace throw
    // std::out_of_range.
    text.replace(text.find(good), good.size(), bad);
    EXPECT_THAT([&] { ReadGltf(text, "door.gltf"); },
                testing::ThrowsMessage<DataError>(
                    testing::AllOf(testing::StartsWith("door.gltf: "), testing::HasSubstr(reason))));
  }
}

// Comparing each new key with those before it would take about 800 million comparisons for 40,000
// members, which is what the time limit is there to catch.
TEST(Gltf, ReadsANodeOfManyExtrasWithoutHoldingUpAFrame) {
  constexpr int count = 40'000;
  std::string extras = R"({"price": 3)";
  for (int i = 0; i < count; ++i) extras += fmt::format(R"(, "note{}": {})", i, i);
  std::string text(doorFile);
  // The 12 is the length of the replaced fragment. The extras were left open so that members could
  // be appended, and get their closing brace here.
  text.replace(text.find(R"({"price": 3})"), 12, extras + "}");

  const auto start = std::chrono::steady_clock::now();
  const Model model = ReadGltf(text, "door.gltf");
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
  const Json& read = model.roots[0].children[0].extras;
  EXPECT_EQ(read["price"], Json(3));
  EXPECT_EQ(read[fmt::format("note{}", count - 1)], Json(count - 1));
}

// Decoding would take the memory that the headers ask for, and each texture keeps a picture of its own, so
// each model is refused before any of its pictures is decoded.
TEST(Gltf, RefusesPicturesLargerThanATextureOrTogetherFarLargerBeforeDecoding) {
  const std::string square = BlackPng(Bitmap::largestSide, Bitmap::largestSide);
  // At four bytes a pixel, 20000 x 20000 takes 1600 MB. Two squares of side 4096 take 134 MB
  // together, though neither breaks the limit on a side.
  const std::tuple<std::string, std::string, std::string> cases[] = {
      {GltfOfPictures(BlackPng(Bitmap::largestSide + 1, 1), 1), "image 0 cannot be read",
       "A picture of 4097 x 1 pixels is refused"},
      {GltfOfPictures(BlackPng(20000, 20000), 1), "its pictures would take 1600 MB once decoded", ""},
      {GltfOfPictures(square, 2), "its pictures would take 134 MB once decoded, more than 100 MB", ""},
  };
  for (const auto& [file, error, warning] : cases) {
    LogWatch log;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_THAT([&] { ReadGltf(file, "bomb.gltf"); },
                testing::ThrowsMessage<DataError>(testing::StartsWith("bomb.gltf: " + error)));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
    if (!warning.empty()) {
      EXPECT_EQ(log.Count(warning), 1);
    }
  }
  // One such square takes 67 MB, so a picture of the largest side still loads when it is alone.
  EXPECT_NO_THROW(ReadGltf(GltfOfPictures(square, 1), "square.gltf"));
}

}  // namespace
}  // namespace rivetta
