/*
 * Paints a flat panel with strokes placed in world space, then reads the mask back to check
 * coverage, spill past the UV edge and material binding. The fixture puts one mesh, one mask and
 * one step on the same object and clears the mask to black, so a test can stroke at once. The last
 * two tests do without the fixture and check the counting of pixels and the gauge's text.
 */
#include <gtest/gtest.h>

#include "car/paint/PaintTransformation.h"
#include "car/spray/CarSprayTool.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Label.h"
#include "support/HeadlessGame.h"

namespace rivetta {

namespace {

// A square one unit across at x = 10, whose second UV set takes only the lower left quarter of the mask.
class Painting : public testing::Test {
 protected:
  Painting() {
    // A copy, because SetUv1 below would otherwise change the mesh that Quad() hands out.
    const auto square = std::make_shared<Mesh>(*Mesh::Quad());
    std::vector<Vec2> quarter = square->uv();
    for (Vec2& uv : quarter) uv /= 2.0f;
    square->SetUv1(quarter);
    object.SetPosition({10, 0, 0});
    object.AddComponent<MeshRenderer>(square, asset);
    mesh.uvIndex = UVIndex::UV1;
    mask.meshes = {mesh};
    step.paintableTextures = {mask};
    step.ClearTexturesToColor(colors::black);
  }

  void Stroke(Vec3 at, float size) { step.RenderSphere({at, colors::white, size, 0.01f}); }
  Bitmap ReadMask() { return game.engine().graphics().ReadPixels(*mask.renderTexture()); }

  // The order of these members matters: game makes object, and object makes the three components.
  HeadlessGame game;
  const MaterialPtr asset = Material::Solid(colors::white, "Car");
  GameObject& object = game.AddRoot("Panel");
  NXPaintableMesh& mesh = object.AddComponent<NXPaintableMesh>();
  NXPaintableTexture& mask = object.AddComponent<NXPaintableTexture>();
  PaintTransformation& step = object.AddComponent<PaintTransformation>();
};

TEST_F(Painting, StrokesAddUpToTheShareOfTheSurfaceInsideThem) {
  Stroke({0, 0, 0}, 1);
  Stroke({10, 0, 0}, 0);
  EXPECT_EQ(step.FillPercent(), 0);
  Stroke({9.5f, 0.5f, 0}, 0.5f);
  // A corner of the square holds a quarter of a disc of radius 0.5: pi * 0.25 / 4 = pi / 16. The
  // opposite corner adds as much again, without overlap.
  EXPECT_NEAR(step.FillPercent(), pi / 16, 0.02f);
  Stroke({10.5f, -0.5f, 0}, 0.5f);
  EXPECT_NEAR(step.FillPercent(), pi / 8, 0.03f);
  EXPECT_EQ(game.engine().graphics().activeTarget(), nullptr);
}

TEST_F(Painting, PaintLandsAtItsUvsAndSpillsJustOverTheIslandsEdge) {
  Stroke({9.5f, 0.5f, 0}, 0.3f);
  const Bitmap painted = ReadMask();
  EXPECT_EQ(painted.At(2, 62).r, 255);
  // Just past the island's edge, which row 62 is still inside; two rows further the spill has
  // ended.
  EXPECT_EQ(painted.At(2, 65).r, 255);
  EXPECT_EQ(painted.At(2, 67).r, 0);
  EXPECT_EQ(painted.At(2, 2).r, 0);
}

TEST_F(Painting, AnIgnoredMeshOnlyShowsTheMaskAndTheAssetNeverDoes) {
  mesh.ignoreForRendering = true;
  step.ClearTexturesToColor(colors::black);
  Stroke({10, 0, 0}, 5);
  EXPECT_EQ(step.FillPercent(), 0);
  const Material& own = mesh.meshRenderer()->material();
  EXPECT_EQ(own.GetTexture("_LayerLerp"), mask.renderTexture());
  EXPECT_EQ(asset->GetTexture("_LayerLerp"), nullptr);

  // Held weakly, so that expiry shows ReleaseAll dropped the last owner.
  const std::weak_ptr<RenderTexture> texture = mask.renderTexture();
  step.ReleaseAll();
  EXPECT_TRUE(texture.expired());
  EXPECT_EQ(own.GetFloat("_LayerLerpSlider"), 1);
}

TEST(PaintCount, TakesRedFromNineWhereGreenIsFromHalf) {
  Bitmap counted(4, 1);
  // The second and third pixels have enough green to count, and of these the third alone has
  // enough red: 1 / 2.
  counted.pixels = {{.r = 255, .g = 127}, {.r = 8, .g = 128}, {.r = 9, .g = 128}, {}};
  EXPECT_EQ(NXPaintableTexture::PaintedShare(counted), 0.5f);
}

TEST(SprayGauge, ShowsTheFillAsAShareOfTheThreshold) {
  HeadlessGame game;
  CarSprayTool tool;
  tool.fillText = game.AddRoot("Share").AddComponent<Label>();
  // 0.4 reading as 50% puts the threshold at 0.8. So 0.79 is 98.75%, cut down rather than rounded,
  // and 0.95 is capped.
  for (const auto& [fill, text] : {std::pair{0.4f, "50%"}, {0.79f, "98%"}, {0.95f, "100%"}}) {
    tool.UpdateFill(fill);
    EXPECT_EQ(tool.fillText->text(), text);
  }
}

}  // namespace

}  // namespace rivetta
