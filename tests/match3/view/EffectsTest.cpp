/*
 * Tests how effects are chosen, tinted, steered and cleared away. The registry is checked first on
 * entries made by hand and then with the templates on a dressed board, where every effect is
 * started and watched until it goes. The remaining tests take one component each: the tint that
 * goes by names, the pull on particles and the bolt between two cells.
 */
#include <gmock/gmock.h>

#include "DressedBoard.h"
#include "engine/particles/ParticleSystem.h"
#include "match3/view/effects/BoltRenderer.h"
#include "match3/view/effects/LifetimeParticleAttractor.h"
#include "match3/view/effects/LightingBolt.h"
#include "match3/view/effects/Match3ParticleSystem.h"
#include "match3/view/effects/Match3Particles.h"

namespace rivetta::NXMatch3 {

namespace {

using testing::ElementsAre;

TEST(ParticleRegistry, PrefersTheVariantsLastEntryAndFallsBackOnNormalOnes) {
  using enum AbTestVariant;
  Match3Particles registry;
  registry.pieceCreatorPools = {{}, {.abTestVariant = CandyType}, {.abTestVariantsList = {CandyType}}, {.type = PositionType::ChipTap}};
  // The pointers compared below point into this vector, so it must not grow after this line.
  const auto* entry = registry.pieceCreatorPools.data();
  const auto candidates = [&](AbTestVariant variant) {
    return registry.GetPoolsForPositionType(PositionType::OnDestroyChip, variant);
  };
  // Entries for the variant come first, the last one in front, and the normal ones follow without
  // repeating any.
  EXPECT_THAT(candidates(CandyType), ElementsAre(entry + 2, entry + 1, entry));
  // Entry 2 lists a variant but leaves its single one at the default, so it counts as normal too.
  // Entry 1 doesn't, and entry 3 is of another type.
  EXPECT_THAT(candidates(Normal), ElementsAre(entry + 2, entry));
  // No entry names this variant, so the normal ones are left, this time in their own order.
  EXPECT_THAT(candidates(BurriedTest), ElementsAre(entry, entry + 2));
}

TEST(ParticleRegistry, PicksByLevelAndThenByType) {
  TestBoard board{{"R"}, Dressed()};
  Match3Particles& registry = *board.game().particles;
  EXPECT_EQ(registry.CreateParticles(Vec3(0), PositionType::BoxDestroy, ChipType::Box, 0)->name, "box_broken");
  EXPECT_EQ(registry.CreateParticles(Vec3(0), PositionType::BoxDestroy, ChipType::Chain, 7)->name, "chain_broken");
  // Without an entry for the piece the result is empty; no other piece's effect is used in its
  // place.
  EXPECT_FALSE(registry.CreateParticles(Vec3(0), PositionType::BoxDestroy, ChipType::Bomb, 0));
  registry.disableParticles = true;
  EXPECT_FALSE(registry.CreateParticles(Vec3(0), PositionType::ChipTap));
}

TEST(ParticleRegistry, EveryEffectEmitsAndAllButTheTrailRemoveThemselves) {
  TestBoard board{{"R"}, Dressed()};
  for (auto& entry : board.game().particles->pieceCreatorPools) {
    const Handle effect = entry.pool.Instantiate(true);
    SCOPED_TRACE(effect->name);
    effect->GetComponent<Match3ParticleSystem>()->StartParticleSystems();
    board.Wait(0.15f);
    for (const auto* system : effect->GetComponentsInChildren<ParticleSystem>()) {
      EXPECT_FALSE(system->particles.empty()) << system->gameObject().name;
    }
    board.Wait(1);
    // The handle becomes null once the effect has removed itself. The travel particle must still
    // be there.
    EXPECT_EQ(effect != nullptr, entry.type == PositionType::BurriedElementTravelParticle);
  }
}

TEST(ParticleTint, GoesByTheNamesOfTheSystems) {
  TestBoard board{"R"};
  auto effect = std::make_shared<ParticleEffect>();
  // The first name asks for the colour that is applied, the second for another one in different
  // case, and the third opts out of tinting.
  for (const char* name : {"a_ItemColor_Red", "a_itemcolor_green", "sparks_Ignore"}) {
    effect->children.emplace_back().name = name;
  }
  GameObject& root = board.game().gameObject().AddChild("effect");
  AddParticles(root, effect);
  root.AddComponent<Match3ParticleSystem>();
  constexpr Color red{1, 0, 0, 1};
  Match3Particles::ItemColorModifier{ItemColor::Red, true, red, red}.Apply(&root);

  EXPECT_TRUE(root.Child(0).activeSelf());
  // A system meant for another colour is switched off, not tinted.
  EXPECT_FALSE(root.Child(1).activeSelf());
  EXPECT_EQ(root.Child(0).GetComponent<ParticleSystem>()->startColorMax, red);
  // The ignored system stays active and keeps its white.
  EXPECT_EQ(root.Child(2).GetComponent<ParticleSystem>()->startColorMax, colors::white);
}

TEST(ParticleAttractor, PullsOnlyInTheLastPartOfALife) {
  TestBoard board{"R"};
  GameObject& root = board.game().gameObject().AddChild("effect");
  auto& particles = AddParticles(root, std::make_shared<ParticleEffect>()).particles;
  auto& attractor = root.AddComponent<LifetimeParticleAttractor>();
  attractor.target = root;
  attractor.useRemainingTime = true;
  for (const float remaining : {1.5f, 0.5f}) {
    // Both particles move along y only, so a change in x can come from nothing but the attractor.
    // One has three quarters of its life left, the other a quarter.
    particles.push_back({.position = {4, 0, 0}, .velocity = {0, 2, 0}, .startLifetime = 2, .remainingLifetime = remaining});
  }
  board.Step();
  EXPECT_EQ(particles[0].position.x, 4);
  // Position and velocity are both halved in this step: 4 to 2 and 2 to 1.
  EXPECT_EQ(particles[1].position.x, 2);
  EXPECT_EQ(particles[1].velocity.y, 1);
}

TEST(Bolt, ReachesOutToItsCellAndFollowsChips) {
  TestBoard board{{"R G B"}, Dressed()};
  LightingBolt& bolt = *board.game().CreateLightingBoltChip();
  const GameObject& end = *bolt.bolt->destination;
  bolt.Init(Vec3(0), Vec3(2, 0, 0));
  bolt.SetEndPosition(Vec3(5));
  // 0 puts the end on the destination given to Init, whatever SetEndPosition did in between.
  bolt.SetEndPositionFromLerp(0);
  EXPECT_EQ(end.localPosition(), Vec3(2, 0, 0));

  bolt.Init(&board.SlotAt({0, 0}), &board.SlotAt({2, 0}));
  bolt.SetEndPositionFromLerp(0.5f);
  // The three cells lie at x = -1, 0 and 1, so halfway between the outer ones is the origin.
  EXPECT_EQ(end.localPosition(), Vec3(0));
  ViewAt(board, {2, 0}).SetLocalPosition({1, 1, 0});
  bolt.SetPositionFromChips();
  EXPECT_EQ(end.localPosition(), Vec3(1, 1, 0));
  board.ChipAt({2, 0})->RemoveFromGame();
  bolt.SetPositionFromChips();
  // With its chip gone the bolt falls back on the cell's own position.
  EXPECT_EQ(end.localPosition(), Vec3(1, 0, 0));
}

}  // namespace

}  // namespace rivetta::NXMatch3
