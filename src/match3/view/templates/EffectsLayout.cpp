// Which particle effect each event on the board gets. The effects are in assets/particles/board.

#include <ranges>
#include <utility>

#include "engine/particles/ParticleEffect.h"
#include "match3/game/Match3Game.h"
#include "match3/game/actions/explosions/ExplosionAction.h"
#include "match3/model/level/LevelFile.h"
#include "match3/view/effects/LifetimeParticleAttractor.h"
#include "match3/view/effects/Match3ParticleSystem.h"
#include "match3/view/effects/Match3Particles.h"
#include "match3/view/templates/PieceKit.h"

namespace rivetta::NXMatch3 {

namespace {

// One row of the table below. Empty lists leave the chip type or the level open, so a general
// entry fills in little more than its event and effect.
struct EffectEntry {
  PositionType event;
  // A view, not a copy, so it must point at text that outlives the entry, as the literals in the
  // table do.
  std::string_view effect;
  std::vector<ChipType> chipTypes{};
  std::vector<int> levels{};
  bool takesChipColor = false;
  Sorting sorting = sorting::effect;
  AbTestVariant variant = AbTestVariant::Normal;
};

constexpr int twoBombRings = ExplosionAction::singleBombRadius + 1;

// Both ends are included, hence the last + 1: Between(3, 5) gives 3, 4 and 5. The first may be at
// most last + 1, which gives an empty list.
std::vector<int> Between(int first, int last) {
  const auto numbers = std::views::iota(first, last + 1);
  return {numbers.begin(), numbers.end()};
}

// Of several entries that fit a request, the last wins.
std::vector<EffectEntry> EffectTable() {
  using enum ChipType;
  using enum PositionType;
  const std::vector colorChips{Chip, MonsterChip};
  // Pieces without an item colour of their own. They share one untinted sparkle, whichever way
  // they are destroyed.
  const std::vector otherChips{Bomb,         HorizontalRocket,      VerticalRocket,
                               DiscoBall,    SeekingMissle,         BunnyChip,
                               CookiePickup, FallingGingerbreadMan, MoreMovesChip};
  // For effects that take on the colour of the chip they come from. It covers the coloured chips
  // alone, since only these have an item colour to pass on.
  const auto tinted = [&](PositionType event, std::string_view effect) {
    return EffectEntry{.event = event, .effect = effect, .chipTypes = colorChips, .takesChipColor = true};
  };
  // Has the event and the chip types of chip_burst; the variant is all that tells the two apart.
  EffectEntry candyBurst = tinted(OnDestroyChip, "chip_candy");
  candyBurst.variant = AbTestVariant::CandyType;

  // The order of rows matters. A box at level 0 fits both box entries and gets box_broken, the
  // later one, while a box at level 1 fits box_chipped alone. Swapped, the general entry would win
  // at level 0 as well.
  return {
      tinted(OnDestroyChip, "chip_burst"),
      candyBurst,
      tinted(OnDestroyChipExplosion, "chip_blasted"),
      tinted(OnDestroyChipRocket, "chip_sliced"),
      {OnDestroyChip, "sparkle", otherChips},
      {OnDestroyChipExplosion, "sparkle", otherChips},
      {OnDestroyChipRocket, "sparkle", otherChips},
      {OnDestroyChipDiscoBomb, "disco_pop"},

      // The level of a blast is its number of rings, and only two disco balls make more than two bombs do.
      {OnExplosion, "disco_nova", {Bomb}, Between(twoBombRings + 1, maxLevelSide)},
      {OnExplosion, "double_bomb_blast", {Bomb}, {twoBombRings}},
      {OnExplosion, "bomb_blast", {Bomb}},
      {OnSeekingMissleExplosion, "missile_launch", {SeekingMissle}},
      {MissleHitTarget, "missile_hit"},
      {OnRocketStart, "rocket_start_horizontal", {HorizontalRocket}},
      {OnRocketStart, "rocket_start_vertical", {VerticalRocket}},
      {BombCombine, "combine"},
      {BombCreate, "powerup_create"},
      {PlacePowerupParticles, "powerup_gather"},
      {OnHammerHit, "hammer_hit"},
      {OnHammerPowerHit, "power_hammer_hit"},

      {BoxDestroy, "box_chipped", {Box}},
      {BoxDestroy, "box_broken", {Box}, {0}},
      {BoxDestroy, "chain_broken", {Chain}},
      {BoxDestroy, "rock_broken", {RockBlocker}},
      {BoxDestroy, "grass_cut", {PickupGrass}},
      {BoxDestroy, "basket_broken", {BasketBlocker}},
      {BoxDestroy, "ice_broken", {IceOnChip}},
      {BubblesDestroy, "bubbles_pop"},
      {BubblesCreate, "bubbles_grow"},
      {MagicHatCreate, "hat_poof", {MagicHat}},
      {PipeEnterParticle, "pipe_puff", {Chip}},
      {PipeExitParticle, "pipe_puff", {Chip}},
      {BurriedElementBreak, "buried_found"},
      {.event = BurriedElementTravelParticle, .effect = "buried_trail", .sorting = sorting::flightTrail},

      {ChipTap, "tap"},
      {ChipSwipeHorizontal, "swipe"},
      {.event = OnUIGoalCollected, .effect = "goal_collected", .sorting = sorting::hudEffect},
      {.event = GoalComplete, .effect = "goal_complete", .sorting = sorting::hudEffect},
  };
}

// The effect is loaded once, when the builder is made, and shared by every object it builds. The
// builder holds the loaded effect and the sorting by value, so the name need not live on.
GameObject::Builder EffectBuilder(std::string_view name, Sorting sorting) {
  return [effect = LoadParticleEffect("board/" + std::string(name)), sorting](GameObject& root) {
    root.AddComponent<SortingGroup>(sorting);
    AddParticles(root, effect);
    root.AddComponent<Match3ParticleSystem>();
    // The child comes from the effect itself, so the search has to follow AddParticles. Effects
    // without a child of this name are left without an attractor; in the others the particles are
    // drawn towards the root.
    if (GameObject* drawnIn = root.Find("attracted")) {
      auto& attractor = drawnIn->AddComponent<LifetimeParticleAttractor>();
      attractor.target = root;
      attractor.minLifetimeWhenStartActing = 0.8f;
      attractor.speed = 13;
      attractor.velocitySpeed = 10;
    }
  };
}

// One modifier for each look, which ties an item colour to that look's main colour and highlight.
std::vector<Match3Particles::ItemColorModifier> ChipTints() {
  std::vector<Match3Particles::ItemColorModifier> tints;
  for (const ChipLook& look : chipLooks)
    tints.push_back({look.itemColor, true, look.color, look.highlight()});
  return tints;
}

}  // namespace

// Fills two places: the game's particle registry, with one entry for each row of the table, and
// the piece pools, with a plain burst. Entries are appended to a registry that is already there,
// so a second call for the same game would list them twice.
void AddEffectPools(PoolRegistry& pools) {
  Match3Game& game = pools.game;
  if (!game.particles) game.particles = game.gameObject().AddComponent<Match3Particles>();
  for (const EffectEntry& entry : EffectTable()) {
    // Appended in the table's order, which has to be kept because a later entry wins over an
    // earlier one.
    game.particles->pieceCreatorPools.push_back(
        {.type = entry.event,
         .abTestVariant = entry.variant,
         .chipTypeList = entry.chipTypes,
         .levelList = entry.levels,
         .itemColorModifiers =
             entry.takesChipColor ? ChipTints() : std::vector<Match3Particles::ItemColorModifier>{},
         .pool = pools.MakePool(std::string(entry.effect), EffectBuilder(entry.effect, entry.sorting))});
  }

  // The piece pools' own burst comes without the registry's help, so it starts itself.
  PieceCreatorPool& burst = pools.Add("chip burst", PieceType::ChipDestroyParticles, {ChipType::Chip},
                                      [build = EffectBuilder("sparkle", sorting::effect)](GameObject& root) {
                                        // Has to come first: it adds the Match3ParticleSystem that
                                        // the next line looks up and uses without a check.
                                        build(root);
                                        root.GetComponent<Match3ParticleSystem>()->StartParticleSystems();
                                      });
  // The pool is listed for all item colours, as the sparkle is not tinted and suits any of them.
  for (const ChipLook& look : chipLooks) burst.itemColorList.push_back(look.itemColor);
}

}  // namespace rivetta::NXMatch3
