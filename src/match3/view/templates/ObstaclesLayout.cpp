// What covers, blocks or lies under a chip, and the pickups that lose layers in the same way.

#include <fmt/core.h>

#include "match3/view/obstacles/BurriedElementBehaviour.h"
#include "match3/view/obstacles/CarpetSpreadBehaviour.h"
#include "match3/view/obstacles/IceBehaviour.h"
#include "match3/view/obstacles/NetBehaviour.h"
#include "match3/view/obstacles/WallBehaviour.h"
#include "match3/view/pieces/MultiLayerItemBehaviour.h"
#include "match3/view/templates/PieceKit.h"
#include "match3/view/tiles/TilesBorderRenderer.h"
#include "match3/view/tiles/TilesLayout.h"

namespace rivetta::NXMatch3 {

namespace {

// One label is built for each number up to this, so "+10" is the last one made.
constexpr int mostExtraMoves = 10;

// The sprites "<name>_1" to "<name>_<layers>", weakest first.
struct LayeredLook {
  ChipType chipType;
  std::string_view name;
  int layers;
};

// Each look becomes one layer set with a container of its own under the body. Layer n lies at
// index n - 1: {Box, "box", 3} puts box_1, box_2 and box_3 at 0, 1 and 2. Every call adds a new
// MultiLayerItemBehaviour, so a piece with several looks passes them all in one call.
MultiLayerItemBehaviour& AddLayers(PieceLayout& piece, std::initializer_list<LayeredLook> looks) {
  auto& item = piece.view.gameObject().AddComponent<MultiLayerItemBehaviour>();
  for (const LayeredLook& look : looks) {
    auto& set = item.layerSetList.emplace_back();
    set.chipType = look.chipType;
    set.container = piece.body.AddChild(std::string(look.name));
    for (int layer = 1; layer <= look.layers; ++layer) {
      set.layers.push_back(
          {piece.Sprite(*set.container, fmt::format("{}_{}", look.name, layer)).gameObject()});
    }
  }
  return item;
}

// A thing that stands in a chip's place.
GameObject::Builder StandingBuilder(LayeredLook look) {
  // The look is captured by value because the builder runs after this function has returned. Its
  // name is still only a view, so the text behind it must live as long as the builder, as the
  // string literals passed below do.
  return [look](GameObject& root) {
    PieceLayout piece(root, sorting::piece);
    piece.RoundShadow();
    AddLayers(piece, {look});
  };
}

void BuildBox(GameObject& root) {
  PieceLayout piece(root, sorting::box);
  // One template can show three chip types, with a layer set of three sprites for each, nine in
  // all.
  AddLayers(piece, {{ChipType::Box, "box", 3},
                    {ChipType::BoxEmpty, "box_empty", 3},
                    {ChipType::BoxWithBurriedElement, "box_buried", 3}});
}

void BuildChain(GameObject& root) {
  PieceLayout piece(root, sorting::chain);
  AddLayers(piece, {{ChipType::Chain, "chain", 2}});
}

void BuildBasket(GameObject& root) {
  PieceLayout piece(root, sorting::basket);
  GameObject& inside = piece.Sprite("basket_empty").gameObject();
  // The empty basket starts hidden. It is kept outside the layer sets and handed over on its own
  // as emptyChipTransform.
  inside.SetActive(false);
  AddLayers(piece,
            {{ChipType::BasketBlocker, "basket", 3}, {ChipType::BasetBlockerWithBunny, "basket_bunny", 3}})
      .emptyChipTransform = inside;
}

void BuildSlate(GameObject& root) {
  PieceLayout piece(root, sorting::slate);
  SpriteRenderer& pattern = piece.Sprite("cell_tile");
  Shade(pattern, colors::white.WithAlpha(0.1f));
  // The faint pattern belongs to no layer. It gets a field of its own, so it can be handled apart
  // from the two slate sprites.
  AddLayers(piece, {{ChipType::PickupGrass, "slate", 2}}).slotPatterTransform = pattern.gameObject();
}

void BuildMoreMoves(GameObject& root) {
  PieceLayout piece(root, sorting::piece);
  piece.RoundShadow();
  piece.Sprite("more_moves");
  // The layers here are text labels instead of sprites, so the set is filled by hand and not
  // through AddLayers. The label for n moves lies at index n - 1, so "+3" is at 2. The more_moves
  // picture is outside the set and does not depend on the layer.
  auto& set = root.AddComponent<MultiLayerItemBehaviour>().layerSetList.emplace_back();
  set.chipType = ChipType::MoreMovesChip;
  set.container = piece.body.AddChild("moves");
  for (int moves = 1; moves <= mostExtraMoves; ++moves) {
    TextRenderer& label = piece.Number(*set.container, 0.44f);
    label.text = fmt::format("+{}", moves);
    set.layers.push_back({label.gameObject()});
  }
}

void BuildIce(GameObject& root) {
  PieceLayout piece(root, sorting::ice);
  // A single entry, flagged for any chip, holds the three levels. Braces are evaluated from left
  // to right, so the sprites are also added to the body in the order ice_1, ice_2, ice_3.
  root.AddComponent<IceBehaviour>().graphics = {
      {.levels = {piece.Sprite("ice_1").gameObject(), piece.Sprite("ice_2").gameObject(),
                  piece.Sprite("ice_3").gameObject()},
       .isChipActive = true,
       .isForAnyChip = true}};
}

void BuildNet(GameObject& root) {
  // The layout object is a temporary, but the nodes and the TransformBehaviour that it adds belong
  // to the root and stay.
  PieceLayout(root, sorting::chain).Sprite("net");
  root.AddComponent<NetBehaviour>();
}

void BuildWall(GameObject& root) {
  PieceLayout piece(root, sorting::wall);
  auto& wall = root.AddComponent<WallBehaviour>();
  wall.wallHorizontal = piece.Sprite("wall").gameObject();
  // The same sprite serves both directions; the vertical wall is a second copy turned by 90
  // degrees.
  wall.wallVertical = piece.Sprite("wall", {.angle = 90}).gameObject();
}

void BuildBuriedElement(GameObject& root) {
  PieceLayout piece(root, sorting::buried);
  auto& picture = root.AddComponent<BurriedElementBehaviour>();
  GameObject& turned = piece.body.AddChild("turned");
  // A square picture stands upright whichever way its element is said to lie.
  GameObject& upright = piece.body.AddChild("upright");
  // Only this node is given to the behaviour for turning, so the pictures under "upright" are out
  // of its reach.
  picture.rotationTransform = turned;
  // Gives a square and a tall picture for each width: 1x1 and 1x2, 2x2 and 2x4, 3x3 and 3x6. The
  // scale is the same on both axes, so a tall picture gets its double length from the sprite
  // itself.
  for (int width = 1; width <= 3; ++width) {
    const Placement scaled{.scale = static_cast<float>(width)};
    picture.elements.push_back({{width, width}, piece.Sprite(upright, "buried", scaled).gameObject()});
    picture.elements.push_back(
        {{width, 2 * width}, piece.Sprite(turned, "buried_tall", scaled).gameObject()});
  }
}

// Built without PieceLayout: fill and border sit directly on the root, with no offset or scaler
// nodes and no TransformBehaviour added here.
void BuildCarpet(GameObject& root) {
  auto& carpet = root.AddComponent<CarpetSpreadBehaviour>();
  carpet.slotsRenderer = AddFill(root, "carpet", sorting::carpet);
  carpet.borderRenderers = {AddBorder(root, "carpet", sorting::layerBorder)};
}

}  // namespace

void AddObstaclePools(PoolRegistry& pools) {
  using enum ChipType;
  constexpr PieceType layered = PieceType::MultiLayerItem;
  pools.Add("box", layered, {Box}, BuildBox);
  pools.Add("chain", layered, {Chain}, BuildChain);
  pools.Add("basket", layered, {BasketBlocker}, BuildBasket);
  // Registered as a layered piece like its neighbours, though its levels are held by IceBehaviour.
  pools.Add("ice", layered, {IceOnChip}, BuildIce);
  // The chip type is given twice, once for the pool and once for the layer set inside the
  // template. Change both together, or the pool will offer a piece with no set for that type.
  pools.Add("rock", layered, {RockBlocker}, StandingBuilder({RockBlocker, "rock", 3}));
  pools.Add("bunny", layered, {BunnyChip}, StandingBuilder({BunnyChip, "bunny", 3}));
  pools.Add("cookie", layered, {CookiePickup}, StandingBuilder({CookiePickup, "cookie", 3}));
  pools.Add("more moves", layered, {MoreMovesChip}, BuildMoreMoves);

  pools.Add("slate", PieceType::SlotColorSlate, {PickupGrass}, BuildSlate);
  // The pools that name no chip types are stored with an empty list, so only the piece type tells
  // them apart.
  pools.Add("net", PieceType::Net, BuildNet);
  pools.Add("wall", PieceType::WallBlocker, BuildWall);
  pools.Add("bubble", PieceType::BubblePiece,
            [](GameObject& root) { PieceLayout(root, sorting::bubble).Sprite("bubble"); });
  pools.Add("buried picture", PieceType::BurriedBunny, BuildBuriedElement);
  pools.Add("carpet", PieceType::CarpetSpread, BuildCarpet);
}

}  // namespace rivetta::NXMatch3
