// Chips, and the small things that fly off them.

#include <fmt/core.h>

#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "match3/view/cloth/SquareClothRenderer.h"
#include "match3/view/pieces/ChipBehaviour.h"
#include "match3/view/pieces/ChipFeatherBehaviour.h"
#include "match3/view/pieces/EntryFade.h"
#include "match3/view/templates/PieceKit.h"

namespace rivetta::NXMatch3 {

namespace {

// Looked up once, since a chip is built at every refill.
struct ChipArt {
  std::vector<SquareClothRenderer::ClothTexture> textures;
  std::vector<SquareClothRenderer::ShadowSprite> shadows;
  ClipPtr destroyClip = LoadBoardClip("chip_destroy");

  // Fills each look's name into the patterns, so a look named red gives board/chip_red. A pattern
  // without a placeholder is allowed, since fmt ignores spare arguments: the monster chips share
  // one shadow that way. The patterns arrive at run time, hence fmt::runtime.
  ChipArt(std::string_view texturePattern, std::string_view shadowPattern) {
    for (const ChipLook& look : chipLooks) {
      textures.push_back(
          {look.itemColor, Texture::Find(fmt::format(fmt::runtime(texturePattern), look.name))});
      shadows.push_back({look.itemColor, Sprite::Find(fmt::format(fmt::runtime(shadowPattern), look.name))});
    }
  }
};

// Builds what is drawn of a chip: a box that starts switched off, a soft shadow and the cloth's
// mesh. The renderer gets the textures and shadows of all looks with their item colours, so one
// pooled chip can serve any colour.
SquareClothRenderer& AddClothRenderer(PieceLayout& piece, const ChipArt& art) {
  SpriteRenderer& box = piece.Sprite("chip_box");
  box.SetSorting(sorting::shadow);
  box.gameObject().SetActive(false);
  // The red shadow is just the picture it starts with; the full set is handed to the renderer
  // below.
  SpriteRenderer& shadow = piece.Sprite("chip_red_shadow", {.position = {0.015f, -0.05f}});
  Shade(shadow, colors::black.WithAlpha(0.38f));
  shadow.SetSorting(sorting::shadow);
  piece.view.shadowTransform = shadow.gameObject();

  GameObject& node = piece.body.AddChild("cloth");
  // Takes the first look's texture to begin with, so chipLooks must not be empty.
  node.AddComponent<MeshRenderer>().material().SetMainTexture(art.textures.front().texture);
  auto& renderer = node.AddComponent<SquareClothRenderer>();
  renderer.boxSprites = {box};
  renderer.clothTextures = art.textures;
  renderer.shadowTextures = art.shadows;
  renderer.shadowSprite = shadow;
  // The cloth is a mesh and not a sprite of the layout, so its layer and order are passed on by
  // hand. They must stay those of a piece, or the chip would leave its place among the others.
  renderer.sortingLayerID = sorting::piece.layer;
  renderer.sortingLayerOrder = sorting::piece.order;
  piece.view.clothRenderers = {renderer};
  return renderer;
}

// Pinned along its middle, without gravity and with a short leash, the cloth wobbles like jelly and
// always comes to rest square.
ClothDemo& AddCloth(GameObject& root, SquareClothRenderer& renderer) {
  auto& cloth = root.AddComponent<ClothDemo>();
  cloth.clothRenderer = renderer;
  cloth.useLocalPosition = true;
  // Both targets are the chip's root, so the cloth is held to the chip wherever that goes.
  cloth.localPositionTarget = cloth.centralTarget = root;
  cloth.attachPos = ClothDemo::AttachPos::WholeCenter;
  cloth.gravity = Vec3{0};
  cloth.damping = 0.1f;
  cloth.useMaxDifferenceMagnitude = true;
  cloth.maxDifferenceMagnitudeLocal = 0.05f;
  cloth.sleepAfterTime = true;
  cloth.maxTimeBeforeSleep = 1;
  return cloth;
}

// The renderer has to exist before the cloth, which is given a reference to it. The cloth sits on
// the root while its mesh is a child of the body.
void BuildChip(GameObject& root, const ChipArt& art) {
  PieceLayout piece(root, sorting::piece);
  auto& chip = root.AddComponent<ChipBehaviour>();
  chip.clothRenderer = AddClothRenderer(piece, art);
  chip.cloth = AddCloth(root, *chip.clothRenderer);
  chip.feather = piece.Sprite("feather", {.position = {0.25f, 0.25f}, .scale = 0.6f}).gameObject();
  chip.particleParent = root;
  root.AddComponent<EntryFade>();

  // Outside the scaler, which is given this node's scale.
  GameObject& pop = root.AddChild("pop");
  // Starts switched off, as nothing is to be animated until the chip is destroyed.
  pop.SetActive(false);
  chip.chipAnimator = pop.AddComponent<Animator>().AddState(art.destroyClip);
  chip.chipTransform = pop;
}

// One sprite serves all colours: each entry pairs an item colour with the same sprite and that
// look's tint.
void BuildFeather(GameObject& root) {
  SpriteRenderer& sprite = PieceLayout(root, sorting::lifted).Sprite("feather");
  auto& feather = root.AddComponent<ChipFeatherBehaviour>();
  for (const ChipLook& look : chipLooks) feather.colors.push_back({look.itemColor, sprite, look.color});
}

}  // namespace

// The art is looked up when a builder is made, here, and then shared by all chips which that
// builder makes. A new kind of chip should capture its art likewise and not load it inside the
// builder.
void AddChipPools(PoolRegistry& pools) {
  // The first pool of its kind serves the plain chips.
  pools.Add(
      "chip", PieceType::Chip, {ChipType::Chip},
      [art = ChipArt("board/chip_{}", "board/chip_{}_shadow")](GameObject& root) { BuildChip(root, art); });
  pools.Add("monster chip", PieceType::Chip, {ChipType::MonsterChip},
            [art = ChipArt("board/monster_chip_{}", "board/monster_chip_shadow")](GameObject& root) {
              BuildChip(root, art);
            });
  // Just a picture and its shadow, without the cloth and behaviour that BuildChip adds.
  pools.Add("gingerbread", PieceType::Chip, {ChipType::FallingGingerbreadMan}, [](GameObject& root) {
    PieceLayout piece(root, sorting::piece);
    piece.RoundShadow();
    piece.Sprite("gingerbread");
  });
  // It rides on a corner of its chip, so that the chip's colour stays in view.
  pools.Add("flower", PieceType::Chip, {ChipType::GrowingElementPiece}, [](GameObject& root) {
    PieceLayout(root, sorting::flower).Sprite("flower", {.position = {0.18f, -0.18f}, .scale = 0.58f});
  });
  // Drawn at the shadows' order, so the chips cover it.
  pools.Add("moving element", PieceType::MovingElement,
            [](GameObject& root) { PieceLayout(root, sorting::shadow).Sprite("moving_element"); });
  pools.Add("feather", PieceType::ChipFeather, BuildFeather);
  // Lifted, like the feather, so that it passes over blockers and pipes on its way.
  pools.Add("coin", PieceType::Coin,
            [](GameObject& root) { PieceLayout(root, sorting::lifted).Sprite("coin"); });
  pools.Add("points", PieceType::PointsDisplay, [](GameObject& root) {
    PieceLayout piece(root, sorting::points);
    piece.Number(piece.body, 0.58f);
  });
}

}  // namespace rivetta::NXMatch3
