/*
 * Draws small scenes of blocks, images and meshes, and compares single pixels or counts of draw
 * calls with worked-out values. The tests fill the Stage's root, call Shoot to draw a frame and
 * then read it through At, in world units with the origin in the middle and y upwards. At reads
 * the last shot, so a change to the scene needs another Shoot before it shows. Two tests look at
 * the card's resources instead: when textures are let go and how bytes are counted.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/gl/GlResources.h"
#include "engine/ui/Image.h"
#include "support/Printers.h"
#include "support/Stage.h"

namespace rivetta {
namespace {

using namespace pixels;

class Drawing2D : public testing::Test, public Stage {};

class FadedAndClipped : public RenderGroup {
 public:
  FadedAndClipped(float alpha, Rect clip) : alpha(alpha), clip(clip) {}

  // Multiplies and intersects rather than assigns, so what an outer group has set still counts in
  // an inner one.
  void Apply(GroupState& state) const override {
    state.alpha *= alpha;
    state.ClipTo(clip);
  }

 private:
  float alpha;
  Rect clip;
};

// Makes a texture one pixel high with a column for each colour. The default sampling stops at the
// full size, so a stripe drawn small is not mixed with its neighbours by a smaller copy.
TexturePtr Stripes(std::initializer_list<Pixel> columns, TextureSampling sampling = {.lastMipLevel = 0}) {
  Bitmap bitmap(static_cast<int>(columns.size()), 1);
  bitmap.pixels = columns;
  return Texture::FromBitmap(bitmap, sampling);
}

TEST_F(Drawing2D, SortsByLayerThenOrderThenHierarchy) {
  GameObject& group = root.AddChild("group");
  group.AddComponent<SortingGroup>(Sorting{1, -5});
  AddBlock({0, 0, 10, 10}, red, &group);
  // Its own sorting counts in place of the group's: left in the group's layer 1, this block would
  // cover the green one at x 15.
  AddBlock({0, 0, 30, 10}, white, &group).SetSorting({0, -1});
  AddBlock({0, 0, 20, 10}, green).SetSortingOrder(100);
  AddBlock({0, 0, 30, 10}, red);
  AddBlock({0, 0, 30, 10}, blue).gameObject().SetLocalPosition({15, 5, 5000});

  Shoot();
  EXPECT_TRUE(LooksLike(At(5, 5), red));
  EXPECT_TRUE(LooksLike(At(15, 5), green));
  EXPECT_TRUE(LooksLike(At(25, 5), blue));
}

TEST_F(Drawing2D, SkipsWhatIsDisabledInactiveOrOnAnUnseenLayer) {
  // A mask of 1 admits layer 0 alone, which leaves out the block on layer 9.
  camera.cullingMask = 1;
  AddBlock({0, 0, 10, 10}, red).SetEnabled(false);
  AddBlock({0, 0, 10, 10}, red).gameObject().SetActive(false);
  AddBlock({0, 0, 10, 10}, red).gameObject().layer = 9;
  AddBlock({0, 0, 10, 10}, red).color.a = 0;
  AddBlock({700, 0, 10, 10}, red);

  EXPECT_EQ(engine.PrepareFrame().drawCalls, 0);
}

TEST_F(Drawing2D, NestedGroupsMultiplyAlphaAndIntersectClips) {
  GameObject& outer = root.AddChild("outer");
  outer.AddComponent<FadedAndClipped>(0.5f, Rect{0, 0, 20, 20});
  GameObject& inner = outer.AddChild("inner");
  inner.AddComponent<FadedAndClipped>(0.5f, Rect{10, 0, 20, 20});
  AddBlock({-50, -50, 100, 100}, white, &inner);
  AddBlock({100, 0, 10, 10}, red);

  Shoot();
  // Half of a half leaves a quarter of white, 64. The clips overlap from x 10 to 20 and y 0 to 20,
  // and the far edges at 20 lie outside.
  EXPECT_TRUE(LooksLike(At(10, 19), {64, 64, 64, 255}));
  for (const Vec2 outside : {Vec2(9, 5), {20, 5}, {15, 20}})
    EXPECT_TRUE(LooksLike(At(outside.x, outside.y), black));
  EXPECT_TRUE(LooksLike(At(105, 5), red));
}

TEST_F(Drawing2D, MaterialsAdjustAndBlendColour) {
  struct Case {
    std::string_view property;
    float value;
    BlendMode blend;
    Pixel expected;
  };
  camera.backgroundColor = {0.2f, 0.2f, 0.2f};
  // Full desaturation gives 40, a third of 120, so the channels weigh the same. The background is
  // 51 a channel: adding gives 120 + 51 = 171, multiplying 120 × 0.2 = 24.
  for (const Case& c : {Case{property::hue, 120, BlendMode::Alpha, {0, 120, 0, 255}},
                        Case{property::saturation, 0, BlendMode::Alpha, {40, 40, 40, 255}},
                        Case{property::brightness, 2, BlendMode::Alpha, {255, 51, 51, 255}},
                        Case{property::brightness, 1, BlendMode::Additive, {171, 51, 51, 255}},
                        Case{property::brightness, 1, BlendMode::Multiply, {24, 0, 0, 255}}}) {
    SpriteRenderer& block = AddBlock({0, 0, 10, 10}, {120, 0, 0, 255});
    block.material().SetFloat(c.property, c.value);
    block.material().state.blend = c.blend;
    Shoot();
    EXPECT_TRUE(LooksLike(At(5, 5), c.expected)) << c.property << ' ' << static_cast<int>(c.blend);
    // Takes the block away, or the next case would blend with it instead of the background.
    block.SetEnabled(false);
  }
}

TEST_F(Drawing2D, OwnMaterialIsCopiedOnceAndLeavesTheSharedOneAlone) {
  const MaterialPtr shared = Material::Unlit();
  SpriteRenderer& block = AddBlock({0, 0, 10, 10}, red);
  for (int assignment = 0; assignment < 2; ++assignment) {
    // Assigning the shared material again drops the block's own copy, so the next call to
    // material() has to copy afresh; the call after it must return that same copy, or the 2 would
    // be lost.
    block.SetSharedMaterial(shared);
    block.material().SetFloat(property::brightness, 2);
    EXPECT_EQ(block.material().GetFloat(property::brightness), 2);
    EXPECT_FALSE(shared->HasProperty(property::brightness));
  }
}

TEST_F(Drawing2D, TransparentTexelsLeaveNoFringe) {
  AddBlock({-50, -5, 100, 10}, white).sprite = Sprite::FromTexture(Stripes({red, {0, 255, 0, 0}}));

  Shoot();
  // Halfway between the columns, red fades by half to 127 and the clear green adds nothing. Mixing
  // colour and alpha apart would give 127 of both at half strength, a dark 64, 64.
  EXPECT_TRUE(LooksLike(At(0, 0), {127, 0, 0, 255}, 5));
}

// The card's copy of a picture that has not been drawn for a while is let go, and made again when it is
// drawn; that of a texture that was drawn into is kept, since its pixels exist nowhere else. A while is
// counted by the clock: a second's frames, however many, let nothing go, and a few frames over ten seconds
// do.
TEST_F(Drawing2D, APictureLeftUndrawnIsReadAgainWhileADrawnIntoTextureKeepsItsPixels) {
  auto reads = std::make_shared<int>(0);
  const auto picture = std::make_shared<Texture>(1, 1, [reads] {
    ++*reads;
    return Bitmap(1, 1, red);
  });
  const auto target = std::make_shared<RenderTexture>(RenderTextureDescriptor{4, 4});
  engine.graphics().SetActiveTarget(target);
  engine.graphics().Clear(Color(0, 1, 0));
  engine.graphics().SetActiveTarget(nullptr);
  SpriteRenderer& left = AddBlock({-20, -5, 10, 10}, white);
  left.sprite = Sprite::FromTexture(picture);
  SpriteRenderer& right = AddBlock({10, -5, 10, 10}, white);
  right.sprite = Sprite::FromTexture(target);

  const auto shootBoth = [&] {
    Shoot();
    EXPECT_TRUE(LooksLike(At(-15, 0), red));
    EXPECT_TRUE(LooksLike(At(15, 0), green));
  };
  shootBoth();
  EXPECT_EQ(*reads, 1);
  const auto hideFor = [&](float seconds, int frames) {
    for (SpriteRenderer* block : {&left, &right}) block->gameObject().SetActive(false);
    // The time is passed in, so nothing has to wait, and frames are drawn while both blocks are
    // hidden, which leaves their textures unused.
    for (int frame = 0; frame < frames; ++frame) engine.Step(seconds / frames, Drawing::On);
    for (SpriteRenderer* block : {&left, &right}) block->gameObject().SetActive(true);
    shootBoth();
  };
  hideFor(1, 1000);
  EXPECT_EQ(*reads, 1);
  hideFor(GlResources::idleSeconds + 1, 40);
  EXPECT_EQ(*reads, 2);
}

// Freed memory is handed back after a frame that freed much of it, so the smoothing buffers, four samples
// deep, count in full both when they are made and when they are let go.
TEST_F(Drawing2D, SmoothingBuffersCountInFullInWhatTheCardTakesAndGivesBack) {
  engine.graphics();
  GlResources resources;
  auto target = std::make_shared<RenderTexture>(RenderTextureDescriptor{64, 32});
  resources.BindTarget(*target);
  resources.BindSamples(*target);
  const size_t sampleBytes = size_t{64} * 32 * 4 * 8;
  EXPECT_GE(resources.TakeTurnover(), sampleBytes);
  // The test's own pointer has to go first, or the target would still be in use when DropUnused
  // looks.
  target.reset();
  resources.DropUnused();
  EXPECT_GE(resources.TakeTurnover(), sampleBytes);
}

// Drawn at a sixteenth of its width, a picture shows the mean of its columns: every smaller copy down to a
// single pixel is there, odd sizes included, or the texture would sample as black.
TEST_F(Drawing2D, APictureDrawnSmallShowsTheMeanOfItsPixels) {
  std::vector<Pixel> columns;
  // 63 columns halve to 31, 15, 7, 3 and 1, odd at each step. With 32 red and 31 green the mean is
  // close to 128 of both.
  for (int column = 0; column < 63; ++column) columns.push_back(column % 2 ? green : red);
  Bitmap bitmap(static_cast<int>(columns.size()), 1);
  bitmap.pixels = columns;
  AddBlock({0, 0, 4, 4}, white).sprite = Sprite::FromTexture(Texture::FromBitmap(bitmap, {}));

  Shoot();
  EXPECT_TRUE(LooksLike(At(2, 2), {128, 128, 0, 255}, 12));
}

TEST_F(Drawing2D, SlicedSpriteKeepsItsBorder) {
  auto sprite = std::make_shared<Sprite>(*Sprite::FromTexture(Stripes({red, red, green, green, blue, blue})));
  sprite->border = {.left = 2, .right = 2};
  // A tenth of a pixel per unit makes each pixel 10 units wide, so the two-pixel borders take 20
  // units at either end and green fills the 360 between. Stretched whole, the flipped sprite would
  // still be blue at x 120.
  sprite->pixelsPerUnit = 0.1f;
  SpriteRenderer& block = AddBlock({0, 0, 400, 10}, white);
  block.sprite = sprite;
  block.flipX = true;

  Shoot();
  EXPECT_TRUE(LooksLike(At(12, 5), blue));
  EXPECT_TRUE(LooksLike(At(120, 5), green));
  EXPECT_TRUE(LooksLike(At(388, 5), red));
}

TEST_F(Drawing2D, AFilledImageShowsItsShareFromWhereItsMethodStarts) {
  Image& image = root.AddChild("image").AddComponent<Image>();
  image.gameObject().rect().SetSize({100, 100});
  const auto quarters = [&](FillMethod method, float amount) {
    image.fillMethod = method;
    image.SetFillAmount(amount);
    Shoot();
    std::string clockwiseFromTopRight;
    for (const Vec2 at : {Vec2(45, 45), Vec2(45, -45), Vec2(-45, -45), Vec2(-45, 45)}) {
      clockwiseFromTopRight += LooksLike(At(at.x, at.y), white) ? '#' : '.';
    }
    return clockwiseFromTopRight;
  };

  EXPECT_EQ(quarters(FillMethod::Horizontal, 0.5f), "..##");
  EXPECT_EQ(quarters(FillMethod::Vertical, 0.5f), ".##.");
  // Radial filling turns clockwise from the top: 0.3 is 108 degrees, past the first point at 45
  // but short of the next at 135.
  EXPECT_EQ(quarters(FillMethod::Radial, 0.3f), "#...");
  EXPECT_EQ(quarters(FillMethod::Radial, 0.7f), "###.");
  EXPECT_EQ(quarters(FillMethod::Radial, 1), "####");
}

TEST_F(Drawing2D, SqueezedSliceStaysSharpAcross) {
  Bitmap lines(32, 96, red);
  // The 64 rows between the borders are squeezed into less than 40 units while the width stays at
  // 32. Picking a smaller copy for the squeeze would blur this one-pixel line into the red.
  for (int y = 0; y < lines.height; ++y) lines.At(5, y) = blue;
  auto sprite = std::make_shared<Sprite>(*Sprite::FromTexture(Texture::FromBitmap(lines)));
  sprite->border = {.bottom = 16, .top = 16};
  AddBlock({0, 0, 32, 40}, white).sprite = sprite;

  Shoot();
  EXPECT_TRUE(LooksLike(At(5, 20), blue));
}

TEST_F(Drawing2D, MeshScrollsARepeatingTextureAndSurvivesBadIndices) {
  GameObject& belt = root.AddChild("belt");
  belt.SetLocalScale({400, 10, 0});
  const MaterialPtr material =
      Material::Unlit(Stripes({red, red, blue, blue}, {.repeats = true, .lastMipLevel = 0}));
  // The quad spans x -200 to 200, so -100 reads 0.25 + 0.5 = 0.75, blue, and 100 reads 1.25, which
  // repeats to 0.25, red.
  material->SetMainTextureOffset({0.5f, 0});
  const MeshPtr mesh = Mesh::Quad();
  // The quad has vertices 0 to 3, so 4 and -1 point outside it; these parts must be left out, and
  // the count stays at the quad's own two triangles.
  mesh->SetTriangles({0, 1, 4}, 1);
  mesh->SetTriangles({0, 1, -1}, 2);
  belt.AddComponent<MeshRenderer>(mesh, material);

  Shoot();
  EXPECT_TRUE(LooksLike(At(-100, 0), blue));
  EXPECT_TRUE(LooksLike(At(100, 0), red));
  EXPECT_EQ(engine.PrepareFrame().triangles, 2);
}

TEST_F(Drawing2D, StencilCutsAHoleWhereTheMaskIsSolid) {
  SpriteRenderer& mask = AddBlock({0, 0, 20, 10}, white);
  mask.sprite = Sprite::FromTexture(Stripes({white, {}}));
  mask.SetSharedMaterial(Material::Stencil(StencilMode::Write));
  // Drawn where the mask has not written, so it misses the mask's solid half, x 0 to 10, and shows
  // over its clear half.
  AddBlock({0, 0, 30, 10}, red).SetSharedMaterial(Material::Stencil(StencilMode::NotEqual));
  AddBlock({0, 0, 30, 10}, green).SetSharedMaterial(Material::Stencil(StencilMode::Equal, 0));

  Shoot();
  EXPECT_TRUE(LooksLike(At(5, 5), black));
  EXPECT_TRUE(LooksLike(At(15, 5), red));
  EXPECT_TRUE(LooksLike(At(25, 5), red));

  mask.SetEnabled(false);
  Shoot();
  EXPECT_TRUE(LooksLike(At(5, 5), red)) << "the stencil of the last frame is still there";
}

TEST_F(Drawing2D, RegionsOfOnePageShareACallWhateverTheirMaterials) {
  const TexturePtr page = Stripes({red, red, red, blue, blue, blue});
  for (int i = 0; i < 81; ++i) {
    GameObject& chip = root.AddChild("chip");
    // Chips 10 wide stand 5 apart, so neighbours overlap and must keep their order within the one
    // call.
    chip.SetLocalPosition({i * 5, 0, 0});
    chip.SetLocalScale({10, 10, 1});
    Material& material = chip.AddComponent<MeshRenderer>(Mesh::Quad()).material();
    // Picks column 1 or 4, the middle of its three like colours, so filtering at the edges mixes
    // in no other colour.
    material.SetMainTexture(std::make_shared<Texture>(page, PixelRect{1 + i % 2 * 3, 0, 1, 1}));
    material.SetFloat(property::brightness, i == 0 ? 0.5f : 1);
    if (i == 40) material.state.blend = BlendMode::Additive;
  }

  EXPECT_EQ(engine.PrepareFrame().drawCalls, 1);
  Shoot();
  EXPECT_TRUE(LooksLike(At(-3, 0), {127, 0, 0, 255}));
  EXPECT_TRUE(LooksLike(At(3, 0), blue));
}

TEST_F(Drawing2D, JoinsAnEarlierBatchOnlyPastThingsThatItDoesNotOverlap) {
  const SpritePtr face = Sprite::FromTexture(Stripes({red}));
  const SpritePtr label = Sprite::FromTexture(Stripes({white}));
  for (const float x : {0.0f, 20.0f, 40.0f}) {
    // The second and third faces pass over earlier labels that they do not touch and join the
    // first face's call; the labels share another.
    AddBlock({x, 0, 20, 20}, red).sprite = face;
    AddBlock({x + 5, 5, 10, 10}, white).sprite = label;
  }
  EXPECT_EQ(engine.PrepareFrame().drawCalls, 2);

  // This face covers the first label, so joining the first call would put it underneath; it takes
  // a third.
  AddBlock({0, 0, 20, 20}, red).sprite = face;
  EXPECT_EQ(engine.PrepareFrame().drawCalls, 3);
  Shoot();
  EXPECT_TRUE(LooksLike(At(10, 10), red));
  EXPECT_TRUE(LooksLike(At(30, 10), white));
}

TEST_F(Drawing2D, PackedArtKeepsItsSizeBorderAndPlaceOnThePage) {
  const SpritePtr panel = Sprite::Find("ui/panel");
  ASSERT_TRUE(panel);
  EXPECT_TRUE(panel->hasBorder());
  EXPECT_EQ(panel->texture->size(), panel->size() * 2.0f);
  EXPECT_EQ(&panel->texture->page(), &Texture::Find("ui/icons/coin")->page());

  root.AddComponent<SpriteRenderer>(panel);
  Shoot();
  const Bitmap source = panel->texture->LoadPixels();
  EXPECT_EQ(source.At(0, source.height - 1).a, 0);
  EXPECT_TRUE(LooksLike(At(0, 0), source.At(source.width / 2, source.height / 2), 4));

  EXPECT_FALSE(Sprite::Find(""));
  EXPECT_FALSE(Sprite::Find("ui/nothing"));
  EXPECT_THAT(errors, testing::ElementsAre(testing::HasSubstr("ui/nothing")));
}

// The board's effects also play on other screens, so they lie on a page of their own, and those screens need
// not hold the board's pieces.
TEST_F(Drawing2D, EffectsThatOtherScreensShowLieApartFromTheBoardsPieces) {
  const TexturePtr star = Texture::Find("board/fx/star");
  ASSERT_TRUE(star);
  EXPECT_NE(&star->page(), &Texture::Find("board/chip_red")->page());
  EXPECT_EQ(&star->page(), &Texture::Find("board/fx/confetti")->page());
}

}  // namespace
}  // namespace rivetta
