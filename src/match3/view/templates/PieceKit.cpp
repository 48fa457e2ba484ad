/*
 * Turns asset names into placed nodes with renderers, and builder functions into pools. The free
 * functions do the basic work; PieceLayout calls them with its piece's sorting and records the
 * sprites and numbers in the piece's view. PoolRegistry keeps a template for each builder and
 * appends the finished pool to the game's list.
 */
#include "match3/view/templates/PieceKit.h"

#include <memory>
#include <utility>

#include "engine/particles/ParticleEffect.h"
#include "match3/game/Match3Game.h"

namespace rivetta::NXMatch3 {

namespace {

std::string BoardAsset(std::string_view name) { return "board/" + std::string(name); }

}  // namespace

GameObject& AddNode(GameObject& parent, std::string name, Placement placement) {
  GameObject& node = parent.AddChild(std::move(name));
  node.SetLocalPosition({placement.position, 0});
  node.SetLocalScale({placement.scale, placement.scale, 1});
  node.SetLocalRotation(AngleAxis(placement.angle, axis::forward));
  return node;
}

SpriteRenderer& AddSprite(GameObject& parent, std::string_view name, Sorting sorting, Placement placement) {
  // The node is named after the part behind the last slash, so "fx/glow" gives "glow". Without a
  // slash rfind returns npos, and npos + 1 wraps to 0, which keeps the whole name.
  GameObject& node = AddNode(parent, std::string(name.substr(name.rfind('/') + 1)), placement);
  auto& sprite = node.AddComponent<SpriteRenderer>(Sprite::Find(BoardAsset(name)));
  sprite.SetSorting(sorting);
  return sprite;
}

void Shade(SpriteRenderer& sprite, Color color, BlendMode blend) {
  sprite.material().SetColor(color);
  // Written on every call, so shading again without a blend argument sets the mode back to Alpha.
  sprite.material().state.blend = blend;
}

TextRenderer& AddNumber(GameObject& parent, float size, Sorting sorting, Placement placement) {
  const TextStyle style{.font = FontFace::Heading,
                        .size = size,
                        .outlineWidth = 0.12f,
                        .outlineColor = Color::Hex(0x2B1B3A),
                        .wraps = false};
  auto& label = AddNode(parent, "number", placement).AddComponent<TextRenderer>(style);
  label.SetSorting(sorting);
  return label;
}

ClipPtr LoadBoardClip(std::string_view name) {
  // Every call loads the clip afresh. Builders should therefore capture a pointer loaded once,
  // which all copies of the template then share.
  return std::make_shared<const AnimationClip>(AnimationClip::Load(BoardAsset(name)));
}

GameObject& AddEffect(GameObject& parent, std::string_view name, Sorting sorting, Placement placement) {
  GameObject& node = AddNode(parent, std::string(name), placement);
  node.AddComponent<SortingGroup>(sorting);
  AddParticles(node, BoardAsset(name));
  return node;
}

// The tree is root, "offset", "scaler", and the body is the innermost node. Position and scale
// thus have separate nodes and do not disturb each other.
PieceLayout::PieceLayout(GameObject& root, Sorting sorting)
    : view(root.AddComponent<TransformBehaviour>()),
      body(root.AddChild("offset").AddChild("scaler")),
      sorting(sorting) {
  view.offsetTransform = body.parent();
  view.scalerTransform = body;
  view.childrenContainer = body;
  view.destroyWhenRemovedFromGame = true;
}

SpriteRenderer& PieceLayout::Sprite(GameObject& parent, std::string_view name, Placement placement) {
  return *view.spriteRenderers.emplace_back(AddSprite(parent, name, sorting, placement));
}

TextRenderer& PieceLayout::Number(GameObject& parent, float size, Placement placement) {
  return *view.textRenderers.emplace_back(AddNumber(parent, size, sorting, placement));
}

TextRenderer& PieceLayout::Badge(GameObject& parent, Placement placement) {
  // The label is ordered one above its plate so that the digits stay in front. Both come from the
  // free functions, so they are not recorded in the view's lists and keep the count sorting
  // whatever the piece uses.
  TextRenderer& label = AddNumber(parent, 0.32f, {sorting::count.layer, sorting::count.order + 1}, placement);
  AddSprite(label.gameObject(), "badge", sorting::count);
  return label;
}

void PieceLayout::RoundShadow() {
  SpriteRenderer& shadow = Sprite("fx/glow", {.position = {0.02f, -0.1f}, .scale = 2.3f});
  Shade(shadow, colors::black.WithAlpha(0.7f));
  // Sprite() has just given it the piece's own sorting, which has to be replaced to bring the
  // shadow underneath.
  shadow.SetSorting(sorting::shadow);
  view.shadowTransform = shadow.gameObject();
}

// The board container is dereferenced here, so it must exist before a registry is made.
PoolRegistry::PoolRegistry(Match3Game& game)
    : game(game),
      templates(game.boardContainer->AddChild("templates")),
      pieces(game.boardContainer->AddChild("pieces")) {}

ComponentPool PoolRegistry::MakePool(std::string name, GameObject::Builder build) {
  ComponentPool pool;
  pool.parent = pieces;
  pool.templateObject = templates.AddTemplate(std::move(name), std::move(build));
  pool.resetScale = true;
  return pool;
}

PieceCreatorPool& PoolRegistry::Add(std::string name, PieceType type, std::vector<ChipType> chipTypes,
                                    GameObject::Builder build) {
  return game.pieceCreatorPools.emplace_back(
      PieceCreatorPool{.type = type,
                       .chipTypeList = std::move(chipTypes),
                       .itemColorList = {},
                       .pool = MakePool(std::move(name), std::move(build))});
}

}  // namespace rivetta::NXMatch3
