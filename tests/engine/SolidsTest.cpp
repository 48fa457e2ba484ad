/*
 * Draws small scenes and compares single pixels of the picture with the colour that the geometry,
 * light and fog call for. Cubes sit on a layer that only the perspective camera sees, and the flat
 * camera draws its sprites on top. Shoot draws a new picture and At reads from the latest one,
 * with 0, 0 in its middle, so a change to the scene shows in At only after another Shoot. Later
 * tests also watch when pictures are drawn again and when textures are read.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/gl/GlResources.h"
#include "engine/render/lighting/Light.h"
#include "support/Stage.h"

namespace rivetta {
namespace {

using namespace pixels;

// Beneath the flat camera, a perspective one at the origin sees the solids' layer.
class Solids : public testing::Test, public Stage {
 protected:
  static constexpr int layer = 8;

  Solids() {
    solids.layer = layer;
    // The masks are bits, one for each layer: the flat camera takes layer 0 and the eye layer 8,
    // so neither draws what belongs to the other.
    camera.cullingMask = 1;
    eye.orthographic = false;
    eye.depth = -1;
    eye.cullingMask = 1 << layer;
    // Under white ambient light from above and below, a cube shows its material's own colour,
    // which lets tests compare with pure red or green.
    engine.renderSettings.ambientSky = engine.renderSettings.ambientGround = colors::white;
  }

  MeshRenderer& AddCube(Vec3 position, Color color, Vec3 scale = Vec3(1)) {
    // Cubes are not given a layer here. They hang below the parent whose layer the constructor has
    // set.
    GameObject& object = solids.AddChild("cube");
    object.SetLocalPosition(position);
    object.SetLocalScale(scale);
    return object.AddComponent<MeshRenderer>(Mesh::Cube(), Material::Solid(color));
  }

  GameObject& solids = root.AddChild("solids");
  Camera& eye = root.AddChild("eye").AddComponent<Camera>();
};

TEST_F(Solids, AppearWhereTheCameraSaysTheyDo) {
  eye.gameObject().SetPosition({3, 2, -4});
  eye.gameObject().LookAt({0, 0, 0});
  eye.lensShift = {0.1f, -0.2f};
  const Vec3 place{1, -0.5f, 0.5f};
  // The cube is tiny, so the pixel turns red only if the projection and the drawing agree closely.
  AddCube(place, {1, 0, 0}, Vec3(0.05f));

  const Vec3 point = eye.WorldToScreenPoint(place);
  EXPECT_TRUE(LooksLike(Shoot().At(FloorToInt(point.x), FloorToInt(point.y)), red));
  EXPECT_LT(glm::distance(eye.ScreenToWorldPoint(point), place), 1e-4f);
  const Ray ray = eye.ScreenPointToRay(point);
  EXPECT_LT(glm::distance(ray.PointAt(glm::distance(ray.origin, place)), place), 1e-4f);
  // The eye looks at this point, which would be at 0.5, 0.5 without the shift. The shift moves it
  // to 0.5 - 0.1 and 0.5 + 0.2.
  EXPECT_LT(glm::distance(Vec2(eye.WorldToViewportPoint({0, 0, 0})), Vec2(0.4f, 0.7f)), 1e-5f);
}

TEST_F(Solids, HideOneAnotherByDepthAndLieBeneathTheFlatCamera) {
  eye.backgroundColor = {0, 0, 1};
  // The lower sorting order has the near cube drawn before the far one, so it stays in front by
  // depth and not by order.
  AddCube({0, 0, 5}, {1, 0, 0}).SetSortingOrder(-1);
  AddCube({0, 0, 9}, {0, 1, 0}, {4, 4, 1});
  AddCube({0, 0, 3}, {1, 1, 1, 0.5f}, {2, 0.1f, 0.1f}).material().MakeTransparent();
  AddBlock({0, 30, 10, 10}, white);

  Shoot();
  EXPECT_TRUE(LooksLike(At(-30, 30), red));
  EXPECT_TRUE(LooksLike(At(120, 30), green));
  // Half of white over green: red and blue rise to 127 and green stays at 255.
  EXPECT_TRUE(LooksLike(At(120, 0), {127, 255, 127, 255}));
  EXPECT_TRUE(LooksLike(At(5, 35), white));
  EXPECT_TRUE(LooksLike(At(500, 0), blue));
}

TEST_F(Solids, ShowTheirLitSideEvenWhenMirroredAndFadeInFogThatSpritesIgnore) {
  RenderSettings& settings = engine.renderSettings;
  settings.ambientSky = settings.ambientGround = colors::black;
  solids.AddComponent<Light>().color = {1, 0, 0};
  // Mirroring turns the winding of the triangles round. The side that faces the eye must still be
  // the one drawn and lit.
  AddCube({0, 0, 5.5f}, colors::white, {-1, 1, 1});
  AddBlock({200, 0, 10, 10}, white);
  Shoot();
  EXPECT_TRUE(LooksLike(At(0, 0), red));

  settings.fog = true;
  settings.fogColor = {0, 0, 1};
  settings.fogEndDistance = 10;
  Shoot();
  // The cube's near face is at 5.5 - 0.5 = 5, half way to the fog's end at 10, so red and blue mix
  // in equal parts.
  EXPECT_TRUE(LooksLike(At(0, 0), {127, 0, 127, 255}));
  EXPECT_TRUE(LooksLike(At(205, 5), white));
}

TEST_F(Solids, GetSmoothEdgesOnRequest) {
  AddCube({0, 0, 5}, colors::white).gameObject().SetLocalRotation(Euler(0, 0, 10));
  // Takes a new picture with each call, so it counts under the current setting. Near black and
  // near white are left out, which leaves the blended pixels of the tilted edges.
  const auto countGreys = [&] {
    return std::ranges::count_if(Shoot().pixels, [](Pixel pixel) { return pixel.r > 30 && pixel.r < 225; });
  };
  EXPECT_EQ(countGreys(), 0);
  eye.smoothsEdges = true;
  EXPECT_GT(countGreys(), 200);
  EXPECT_TRUE(LooksLike(At(0, 0), white));
}

TEST_F(Solids, DrawIntoATextureWhereAStencilLetsASpriteCoverThem) {
  eye.targetTexture = std::make_shared<RenderTexture>(RenderTextureDescriptor{200, 100, true});
  eye.backgroundColor = colors::clear;
  eye.depth = 1;
  AddCube({0, 0, 5}, {1, 0, 0}, {4, 4, 1});
  const MaterialPtr proxy = Material::Stencil(StencilMode::Write, 3);
  // This solid stands in front of the red cube and marks the stencil above the middle. The next
  // lies behind the red cube, fails the depth test and so must mark nothing below the middle.
  AddCube({0, 0.5f, 3}, {}).SetSharedMaterial(proxy);
  AddCube({0, -2, 9}, {}, Vec3(4)).SetSharedMaterial(proxy);
  SpriteRenderer& cover = AddBlock({-50, -50, 100, 100}, green, &solids);
  cover.gameObject().SetLocalPosition({0, 0, 20});
  cover.SetSharedMaterial(Material::Stencil(StencilMode::Equal, 3));
  // The sprite lies far behind the cubes, so with a depth test it would be hidden even where the
  // stencil admits it.
  cover.material().state.testsDepth = false;
  cover.SetSortingOrder(1);
  camera.backgroundColor = {0, 0, 1};
  root.AddComponent<SpriteRenderer>(Sprite::FromTexture(eye.targetTexture));

  for (const bool smoothly : {false, true}) {
    eye.smoothsEdges = smoothly;
    Shoot();
    EXPECT_TRUE(LooksLike(At(0, 15), green));
    EXPECT_TRUE(LooksLike(At(0, -15), red));
    // The eye's background is clear, so the flat camera's blue shows through the texture beside
    // the cube.
    EXPECT_TRUE(LooksLike(At(90, 0), blue));
  }
}

TEST_F(Solids, AreDrawnAtOnceBlittedAndReadBackTheSameWayUp) {
  Graphics& graphics = engine.graphics();
  const RenderTexturePtr first = graphics.GetTemporary({8, 8});
  RenderTexturePtr second = graphics.GetTemporary({8, 8});
  ASSERT_NE(first, second);

  graphics.SetActiveTarget(first);
  graphics.Clear({0, 0, 1});
  const MaterialPtr copy = Material::Pass("Copy");
  copy->SetMainTexture(first);
  graphics.Blit(*second, *copy);
  const MaterialPtr paint = Material::Pass("Lit");
  paint->SetColor({1, 0, 0});
  // Blit leaves the active target as it was, so this goes into the first texture. The second stays
  // blue until it is copied again. The quad covers the upper half, which tells a flipped copy from
  // a true one.
  graphics.DrawMeshNow(*Mesh::Quad(), Compose({0, 0.5f, 0}, noRotation, {2, 1, 1}), *paint);
  EXPECT_TRUE(LooksLike(graphics.ReadPixels(*second).At(4, 6), blue));

  graphics.Blit(*second, *copy);
  const Bitmap result = graphics.ReadPixels(*second);
  EXPECT_TRUE(LooksLike(result.At(4, 1), blue));
  EXPECT_GT(result.At(4, 6).r, 100);

  // The address is kept for comparison: once the handle is dropped, the next request of that size
  // must be given the same texture.
  const RenderTexture* released = second.get();
  second.reset();
  EXPECT_EQ(graphics.GetTemporary({8, 8}).get(), released);
}

// A view that draws into a texture of its own, as the car's smoothed one does, draws again only once
// something that it shows has changed, and then shows the change. Until then the texture keeps its picture.
TEST_F(Solids, AreDrawnAgainOnlyOnceWhatTheyShowHasChanged) {
  Graphics& graphics = engine.graphics();
  const auto painted = std::make_shared<RenderTexture>(RenderTextureDescriptor{4, 4});
  const auto paint = [&](Color color) {
    graphics.SetActiveTarget(painted);
    graphics.Clear(color);
    graphics.SetActiveTarget(nullptr);
  };
  MeshRenderer& cube = AddCube({0, 0, 5}, colors::white);
  cube.material().SetMainTexture(painted);
  Light& light = solids.AddComponent<Light>();
  RenderSettings& settings = engine.renderSettings;
  settings.ambientSky = settings.ambientGround = colors::black;
  settings.fogColor = {0, 0, 1};
  settings.fogEndDistance = 10;
  eye.backgroundColor = {0, 0, 1};

  struct Change {
    const char* what;
    std::function<void()> make;
    Pixel middle;
  };
  // The changes add up from row to row. Magenta times a yellow texture leaves red, and half the
  // light makes it 127. Fog at the near face, 4.5 of 10, keeps 55 percent of that, which is 70,
  // and adds 45 percent of blue, which is 115.
  const Change changes[] = {
      {"nothing", [] {}, white},
      {"the material's colour",
       [&] {
         cube.material().SetColor({1, 0, 1});
       },
       {255, 0, 255, 255}},
      {"the texture, painted",
       [&] {
         paint({1, 1, 0});
       },
       red},
      {"the light", [&] { light.intensity = 0.5f; }, {127, 0, 0, 255}},
      {"the fog", [&] { settings.fog = true; }, {70, 0, 115, 255}},
      {"the solid, moved aside",
       [&] {
         cube.gameObject().SetLocalPosition({9, 0, 5});
       },
       blue},
      {"the eye, moved in front of it",
       [&] {
         eye.gameObject().SetPosition({9, 0, 0});
       },
       {70, 0, 115, 255}},
      {"nothing again", [] {}, {70, 0, 115, 255}},
  };
  for (const bool isOnScreen : {true, false}) {
    // The rows of the first pass have changed all of this, so it is put back before the second.
    cube.material().SetColor(colors::white);
    paint(colors::white);
    light.intensity = 1;
    settings.fog = false;
    cube.gameObject().SetLocalPosition({0, 0, 5});
    eye.gameObject().SetPosition({0, 0, 0});
    eye.smoothsEdges = isOnScreen;
    if (!isOnScreen) {
      eye.targetTexture = std::make_shared<RenderTexture>(RenderTextureDescriptor{1280, 720, true});
      root.AddComponent<SpriteRenderer>(Sprite::FromTexture(eye.targetTexture)).size = screen::size;
    }
    for (const auto& [what, make, middle] : changes) {
      make();
      Shoot();
      EXPECT_TRUE(LooksLike(At(0, 0), middle, 4)) << what << (isOnScreen ? ", smoothed" : ", in a texture");
    }
  }
  // The last row changed nothing and left the picture up to date, so one more Shoot must not draw
  // into the texture again.
  const uint64_t drawn = eye.targetTexture->contentRevision();
  Shoot();
  EXPECT_EQ(eye.targetTexture->contentRevision(), drawn);
}

// What a held picture shows counts as drawn: the card keeps its copies of the pictures that a car at rest
// shows, however long it rests, and of those in a window whose whole picture stays as it is.
TEST_F(Solids, AHeldPictureKeepsTheCardsCopiesOfWhatItShows) {
  int reads = 0;
  const auto picture = [&reads] {
    // The function supplies the pixels when they are needed, so the count rises with each new copy
    // made for the card.
    return std::make_shared<Texture>(1, 1, [&reads] {
      ++reads;
      return Bitmap(1, 1, red);
    });
  };
  AddCube({0, 0, 5}, colors::white).material().SetMainTexture(picture());
  AddBlock({200, 0, 10, 10}, white).sprite = Sprite::FromTexture(picture());
  SpriteRenderer& moving = AddBlock({300, 0, 10, 10}, white);
  eye.smoothsEdges = true;
  for (const bool isAnythingMoving : {true, false}) {
    for (int frame = 0; frame < 40; ++frame) {
      if (isAnythingMoving) moving.gameObject().SetLocalPosition({300, static_cast<float>(frame % 2), 0});
      // Forty steps add up to one second more than the idle time, long enough for a copy that
      // counted as unused to be dropped.
      engine.Step((GlResources::idleSeconds + 1) / 40, Drawing::On);
    }
    // Moving the eye forces the held picture to be drawn anew, and a dropped copy would now have
    // to be read a third time.
    eye.gameObject().SetPosition({0, 0, isAnythingMoving ? -1.0f : 0.0f});
    Shoot();
    EXPECT_TRUE(LooksLike(At(0, 0), red));
    EXPECT_TRUE(LooksLike(At(205, 5), red));
    EXPECT_EQ(reads, 2) << (isAnythingMoving ? "beside a moving sprite" : "with nothing moving");
  }
}

TEST_F(Solids, WithAMissingShaderAreLoggedOnceAndLeftOut) {
  AddCube({0, 0, 5}, colors::white).material().shader = "Nothing";
  Shoot();
  Shoot();
  EXPECT_TRUE(LooksLike(At(0, 0), black));
  // Two pictures were drawn, but exactly one error is accepted.
  EXPECT_THAT(errors, testing::ElementsAre(testing::HasSubstr("cannot read Nothing")));
  EXPECT_FALSE(Material::ShaderExists("Nothing"));
}

}  // namespace
}  // namespace rivetta
