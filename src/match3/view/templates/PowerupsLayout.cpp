// Powerups at rest and in flight, the hammers, and what a held swipe shows.

#include "engine/animation/ClipPlayer.h"
#include "engine/particles/Trail.h"
#include "match3/view/effects/BoltRenderer.h"
#include "match3/view/effects/LightingBolt.h"
#include "match3/view/pieces/SolidPieceRenderer.h"
#include "match3/view/powerups/FlyingSaucerBehaviour.h"
#include "match3/view/powerups/HammerAnimationBehaviour.h"
#include "match3/view/powerups/RocketPieceBehaviour.h"
#include "match3/view/powerups/SeekingMissileBehaviour.h"
#include "match3/view/templates/PieceKit.h"

namespace rivetta::NXMatch3 {

namespace {

// These colours are shared by the glow at rest and the saucer's rays, and for rocket and missile
// also by the flying body and its exhaust. A change here shows in all of those places.
constexpr Color rocketGlow = Color::Hex(0x4FCBFF);
constexpr Color bombGlow = Color::Hex(0xFFA640);
constexpr Color discoGlow = Color::Hex(0xFF8FF0);
constexpr Color missileGlow = Color::Hex(0xA8FF8A);

struct PowerupLook {
  std::string name;  // of its sprite
  std::vector<ChipType> chipTypes;
  Color glow;
  Vec2 glint;  // where it twinkles, or where its fuse burns
  std::string_view clip;
};

void BuildPowerup(GameObject& root, const PowerupLook& look, const ClipPtr& clip) {
  PieceLayout piece(root, sorting::piece);
  SpriteRenderer& glow = piece.Sprite("fx/glow", {.scale = 3});
  Shade(glow, look.glow.WithAlpha(0.8f));
  // Moves the glow from the piece's sorting to that of the shadows, so that it lies with them and
  // not among the figures.
  glow.SetSorting(sorting::shadow);

  // The figure is a node below the body because two things act on the piece: the clip player sits
  // on the body, while the rotation for each chip type is given for the figure.
  GameObject& figure = piece.body.AddChild("figure");
  piece.Sprite(figure, look.name);
  Shade(piece.Sprite(figure, "fx/spark", {.position = look.glint}), Color::Hex(0xFFF3B8));
  piece.body.AddComponent<ClipPlayer>().clip = clip;

  auto& solid = root.AddComponent<SolidPieceRenderer>();
  for (const ChipType type : look.chipTypes) {
    // Both rocket types use the same figure and differ only in the angle about z: -90 for
    // HorizontalRocket, 0 for VerticalRocket. The sprite is therefore drawn pointing along the
    // vertical.
    solid.chipTypeSettings.push_back({type, figure, {0, 0, type == ChipType::HorizontalRocket ? -90 : 0}});
  }
}

// Outside the body, so that it stays to fade when the body is hidden.
Trail& AddExhaust(GameObject& root, std::string_view effect, Color color, float width, float lifetime) {
  AddEffect(root, effect, sorting::effect);
  auto& trail = root.AddChild("trail").AddComponent<Trail>();
  trail.width = width;
  trail.lifetime = lifetime;
  trail.headColor = Lerp(color, colors::white, 0.25f);
  // The tail keeps the exhaust's own colour and only loses its alpha, so the trail fades out
  // without drifting towards another hue.
  trail.tailColor = color.WithAlpha(0);
  trail.SetSorting(sorting::bolt);
  return trail;
}

// Builds root, "rotator", "body" and stores the last two in the behaviour. Callers hang their
// sprites on the returned body so that they turn and hide with it.
GameObject& AddFlyingBody(GameObject& root, FlyingPieceBehaviour& piece, Color glow) {
  piece.rotatorTransform = root.AddChild("rotator");
  piece.rocketTransform = piece.rotatorTransform->AddChild("body");
  Shade(AddSprite(*piece.rocketTransform, "fx/glow", sorting::projectile, {.scale = 3.6f}),
        glow.WithAlpha(0.8f));
  return *piece.rocketTransform;
}

// Draws a wide orange flame and a smaller pale one inside it, both offset from y in proportion to
// the scale. With y = 0.3 and scale = 1.2 the outer lies at 0.66 with scale 1.2, the inner at
// 0.516 with scale 0.72.
void AddFlame(GameObject& body, float y, float scale) {
  Shade(AddSprite(body, "fx/flame", sorting::projectile, {.position = {0, y + 0.3f * scale}, .scale = scale}),
        Color::Hex(0xFF8A2B));
  Shade(AddSprite(body, "fx/flame", sorting::projectile,
                  {.position = {0, y + 0.18f * scale}, .scale = scale * 0.6f}),
        Color::Hex(0xFFF3B8));
}

void BuildRocketPiece(GameObject& root) {
  auto& rocket = root.AddComponent<RocketPieceBehaviour>();
  AddExhaust(root, "rocket_exhaust", rocketGlow, 1, 0.3f);
  GameObject& body = AddFlyingBody(root, rocket, rocketGlow);
  // The flame is attached to the half rocket, so it shows only together with that widget. The glow
  // belongs to the body and stays with either widget.
  GameObject& half = body.AddChild("half");
  AddFlame(half, 0.3f, 1.2f);
  AddSprite(half, "rocket_half", sorting::projectile);
  rocket.horizontalWidgets = {half};
  rocket.verticalWidgets = {AddSprite(body, "rocket", sorting::projectile).gameObject()};
}

void BuildSeekingMissile(GameObject& root) {
  auto& missile = root.AddComponent<SeekingMissileBehaviour>();
  // The missile keeps its trail, where the rocket ignores the one returned. The sorting stored on
  // the next line is the same as AddExhaust gives the trail.
  missile.trailRenderer = AddExhaust(root, "missile_exhaust", missileGlow, 0.4f, 0.45f);
  missile.sortingLayer = {sorting::bolt.layer, sorting::bolt.order};
  GameObject& body = AddFlyingBody(root, missile, missileGlow);
  AddFlame(body, 0.35f, 0.7f);
  // The renderer is made without a sprite, so nothing is carried until one is assigned. The node
  // is there only to hold its place in front of the missile and its smaller scale.
  missile.cargo =
      AddNode(body, "cargo", {.position = {0, 0.72f}, .scale = 0.7f}).AddComponent<SpriteRenderer>();
  missile.cargo->SetSorting(sorting::projectile);
  AddSprite(body, "missile_flying", sorting::projectile);
}

void BuildHammer(GameObject& root, const ClipPtr& swing) {
  // The grip lies where a quarter turn brings the head's face down on the cell's centre.
  GameObject& grip = AddNode(root, "grip", {.position = {1.4f, 0.65f}});
  // The sprites' centres start at (1.4, 0.65 + 0.9) = (1.4, 1.55). A quarter turn of the grip
  // counter-clockwise takes them to (1.4 - 0.9, 0.65) = (0.5, 0.65), so a change to this offset
  // also moves the place where the blow lands.
  constexpr Placement heldByGrip{.position = {0, 0.9f}};
  auto& hammer = root.AddComponent<HammerAnimationBehaviour>();
  hammer.hammerIcon = AddSprite(grip, "hammer", sorting::flight, heldByGrip).gameObject();
  hammer.powerHammerIcon = AddSprite(grip, "power_hammer", sorting::flight, heldByGrip).gameObject();
  // Attached to the root and not to the grip, so the crosshair stays on the cell while the hammer
  // swings.
  AddSprite(root, "fx/crosshair", sorting::effect);
  hammer.animationPlayer = root.AddComponent<ClipPlayer>();
  hammer.animationPlayer->clip = swing;
}

void BuildSaucer(GameObject& root, const ClipPtr& hover) {
  GameObject& craft = root.AddChild("craft");
  auto& saucer = root.AddComponent<FlyingSaucerBehaviour>();
  // Each call adds one rays sprite and the visual style that refers to it. It looks up "halo" when
  // called, so that node must be added before the first call, though the lambda itself may be
  // written earlier.
  const auto addRays = [&](ChipType chipType, ItemColor itemColor, Color color) {
    SpriteRenderer& rays = AddSprite(*craft.Find("halo"), "fx/rays", sorting::projectile, {.scale = 2});
    rays.color = color;
    saucer.visualStyles.push_back({chipType, itemColor, {rays.gameObject()}});
  };
  craft.AddChild("halo");
  for (const ChipLook& look : chipLooks) addRays(ChipType::Chip, look.itemColor, look.highlight());
  // Powerups have no chip colour, so their styles are told apart by chip type. Both rocket
  // directions need an entry, even with the same colour.
  addRays(ChipType::HorizontalRocket, ItemColor::Uncolored, rocketGlow);
  addRays(ChipType::VerticalRocket, ItemColor::Uncolored, rocketGlow);
  addRays(ChipType::Bomb, ItemColor::Uncolored, bombGlow);
  addRays(ChipType::SeekingMissle, ItemColor::Uncolored, missileGlow);
  addRays(ChipType::DiscoBall, ItemColor::Uncolored, discoGlow);

  AddSprite(craft, "saucer", sorting::projectile);
  // The disco ball is only the picture that the icon starts with; the behaviour keeps the renderer
  // and can change it.
  saucer.iconSprite =
      AddSprite(craft, "disco_ball", sorting::projectile, {.position = {0, 0.19f}, .scale = 0.48f});
  root.AddComponent<ClipPlayer>().clip = hover;
}

GameObject::Builder BoltBuilder(Color glow, float width, float amplitude) {
  // Colour, width and amplitude are copied into the builder, which runs after this function's
  // parameters are gone.
  return [=](GameObject& root) {
    GameObject& arc = root.AddChild("arc");
    auto& renderer = arc.AddComponent<BoltRenderer>();
    renderer.source = arc.AddChild("source");
    renderer.destination = arc.AddChild("destination");
    renderer.texture = Texture::Find("board/fx/beam");
    renderer.glowColor = glow;
    renderer.width = width;
    renderer.amplitude = amplitude;
    renderer.SetSorting(sorting::bolt);

    auto& bolt = root.AddComponent<LightingBolt>();
    bolt.bolt = renderer;
    // The effect hangs on the destination node, so it follows the bolt's far end. That node must
    // have been assigned to the renderer by now.
    bolt.particleTransform = AddEffect(*renderer.destination, "bolt_tip", sorting::effect);
  };
}

}  // namespace

void AddPowerupPools(PoolRegistry& pools) {
  const PowerupLook looks[] = {
      {"rocket",
       {ChipType::HorizontalRocket, ChipType::VerticalRocket},
       rocketGlow,
       {-0.1f, 0.24f},
       "powerup_glint"},
      {"bomb", {ChipType::Bomb}, bombGlow, {0.27f, 0.37f}, "bomb_fuse"},
      {"disco_ball", {ChipType::DiscoBall}, discoGlow, {-0.2f, 0.22f}, "powerup_glint"},
      {"missile", {ChipType::SeekingMissle}, missileGlow, {0.2f, 0.24f}, "powerup_glint"},
  };
  for (const PowerupLook& look : looks) {
    // The look's name serves for both the template and the sprite. The clip is loaded once, when
    // the lambda is made, and shared by all copies; the look is copied because the table ends with
    // this function.
    pools.Add(look.name, PieceType::PowerupChip, look.chipTypes,
              [look, clip = LoadBoardClip(look.clip)](GameObject& root) { BuildPowerup(root, look, clip); });
  }

  pools.Add("rocket piece", PieceType::RocketPiece, BuildRocketPiece);
  pools.Add("flying missile", PieceType::SeekingMissile, BuildSeekingMissile);
  pools.Add("hammer", PieceType::HammerAnimation,
            [clip = LoadBoardClip("hammer_swing")](GameObject& root) { BuildHammer(root, clip); });
  pools.Add("saucer", PieceType::FlyingSaucer,
            [clip = LoadBoardClip("saucer_hover")](GameObject& root) { BuildSaucer(root, clip); });
  // The three bolts have the same structure and differ only in colour, width and amplitude. Each
  // has its own piece type, so none needs chip types to be found.
  pools.Add("bolt", PieceType::LightingBolt, BoltBuilder(Color::Hex(0xC08CFF), 0.3f, 0.1f));
  pools.Add("chip bolt", PieceType::LightingBoltChip, BoltBuilder(Color::Hex(0x6FD8FF), 0.22f, 0.07f));
  pools.Add("powerup bolt", PieceType::LightingBoltPowerup, BoltBuilder(Color::Hex(0xFFC83C), 0.3f, 0.11f));
}

}  // namespace rivetta::NXMatch3
