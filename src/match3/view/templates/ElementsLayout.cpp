// The elements that have a life of their own: hats, flower pots and monsters.

#include "engine/animation/Animator.h"
#include "match3/view/elements/GrowingElementBehaviour.h"
#include "match3/view/elements/GrowingElementPot.h"
#include "match3/view/elements/MagicHatBehaviour.h"
#include "match3/view/obstacles/MonsterElementBehaviour.h"
#include "match3/view/templates/PieceKit.h"
#include "match3/view/templates/PiecePools.h"

namespace rivetta::NXMatch3 {

namespace {

// Parts are added from back to front: the back of the hat, the figure, then the front, so the
// figure seems to sit inside. A part added after the front would lie over the brim.
void BuildHat(GameObject& root, bool throwsPowerups) {
  PieceLayout piece(root, sorting::piece);
  auto& hat = root.AddComponent<MagicHatBehaviour>();
  piece.RoundShadow();
  piece.Sprite("hat_back");
  // Holds whatever the hat throws, powerups as well as the bunny, so the behaviour can move any
  // figure through this one node. It must be set before addFigure is called, which builds under
  // it.
  hat.bunnyTransform = piece.body.AddChild("figure");
  const auto addFigure = [&](std::string_view sprite) -> GameObject& {
    return piece.Sprite(*hat.bunnyTransform, sprite, {.position = {0, 0.2f}, .scale = 0.62f}).gameObject();
  };
  // The three figures stand on the same spot, so just one may be shown at a time; the list pairs
  // each with the chip type it stands for. Only this kind has a badge, so text stays unset on a
  // bunny hat.
  if (throwsPowerups) {
    hat.chipLooks = {{ChipType::MagicHatBomb, {addFigure("bomb")}},
                     {ChipType::MagicHatRocket, {addFigure("rocket")}},
                     {ChipType::MagicHatSeekingMissle, {addFigure("missile")}}};
    hat.text = piece.Badge(piece.body, {.position = {0.3f, -0.3f}, .scale = 0.85f});
  } else {
    hat.chipLooks = {{ChipType::MagicHat, {addFigure("bunny_1")}}};
  }
  piece.Sprite(throwsPowerups ? "hat_front_powerup" : "hat_front");
}

void BuildPots(GameObject& root) {
  PieceLayout piece(root, sorting::piece);
  auto& element = root.AddComponent<GrowingElementBehaviour>();
  piece.RoundShadow();
  // The middle pot fills last, as it is the one that releases the flowers.
  for (const float x : {-0.3f, 0.3f, 0.0f}) {
    // Positions inside a plant are relative to it: the blossom's 0.36 on top of the plant's -0.1
    // puts the flower 0.26 above the middle of the cell.
    GameObject& plant = AddNode(piece.body, "plant", {.position = {x, -0.1f}});
    auto& pot = plant.AddComponent<GrowingElementPot>();
    pot.stemTransform = piece.Sprite(plant, "stem", {.position = {0, 0.17f}}).gameObject();
    // One node is both moved and scaled, so the flower grows about its own middle and not about
    // the pot.
    pot.flowerTransform = pot.scaleTransform = AddNode(plant, "blossom", {.position = {0, 0.36f}});
    piece.Sprite(*pot.flowerTransform, "flower", {.scale = 0.42f});
    element.growingElements.emplace_back(pot);
  }
  // Added last, so that the pots cover the feet of the stems.
  piece.Sprite("pots");
}

void BuildMonster(GameObject& root, const ClipPtr& idle, const ClipPtr& eat) {
  PieceLayout piece(root, sorting::piece);
  auto& monster = root.AddComponent<MonsterElementBehaviour>();
  // Lies between the body and the figure, so that the monster's size applies to picture and badge
  // alike. The animator sits further down, on the figure, and its clips leave the badge still.
  monster.scalerTransform = piece.body.AddChild("size");
  GameObject& figure = monster.scalerTransform->AddChild("figure");
  constexpr Placement oneCell{.scale = 0.5f};
  monster.monsterSprite = piece.Sprite(figure, "monster_body", oneCell);
  piece.Sprite(figure, "monster_face", oneCell);
  // Both faces are built at once, and the eating one starts hidden.
  piece.Sprite(figure, "monster_face_eating", oneCell).gameObject().SetActive(false);
  monster.label = piece.Badge(*monster.scalerTransform, {.position = {0.32f, -0.32f}, .scale = 0.68f});

  monster.materials = MonsterFurMaterials();
  // Eating starts on its trigger, from no particular state. The way back to idle has no trigger,
  // so nobody has to ask for it.
  monster.monsterAnimator = figure.AddComponent<Animator>()
                                .AddState(idle)
                                .AddState(eat)
                                .AddTransition({.to = eat->name, .trigger = "eat"})
                                .AddTransition({.from = eat->name, .to = idle->name});
}

}  // namespace

void AddElementPools(PoolRegistry& pools) {
  using enum ChipType;
  const std::vector powerupHats{MagicHatBomb, MagicHatRocket, MagicHatSeekingMissle};
  const auto buildPowerupHat = [](GameObject& root) { BuildHat(root, true); };
  pools.Add("bunny hat", PieceType::Chip, {MagicHat}, [](GameObject& root) { BuildHat(root, false); });
  pools.Add("powerup hat", PieceType::Chip, powerupHats, buildPowerupHat);
  // The same hat again under a second piece type, so that a request by either type finds one. The
  // two pools share the builder and the chip types, and a change to one should be made to both.
  pools.Add("powerup hat", PieceType::MagicHatBomb, powerupHats, buildPowerupHat);
  pools.Add("pots", PieceType::Chip, {GrowingElement}, BuildPots);
  // The clips are loaded once, here, and shared by all monsters.
  pools.Add("monster", PieceType::MonsterElement,
            [idle = LoadBoardClip("monster_idle"), eat = LoadBoardClip("monster_eat")](GameObject& root) {
              BuildMonster(root, idle, eat);
            });
}

}  // namespace rivetta::NXMatch3
