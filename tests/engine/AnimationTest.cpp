/*
 * Steps a small world by quarter seconds and checks what clips, animator states and particle
 * effects have done by then. The fixture builds a root with a jaw beneath it, and the tests read
 * the jaw's local transform, the player's state or the particles. Time builds up within a test, so
 * each expected number depends on the steps before it.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/World.h"
#include "support/Printers.h"

namespace rivetta {
namespace {

class AnimationTest : public testing::Test {
 protected:
  void StepQuarters(int count) {
    // A quarter is exact in binary, so the summed time has no rounding and positions can be
    // compared with EXPECT_EQ.
    for (int i = 0; i < count; ++i) world.Step(0.25f);
  }

  World world;
  GameObject& root = world.activeScene().AddRoot("root");
  GameObject& jaw = root.AddChild("jaw");
};

TEST_F(AnimationTest, AClipHoldsItsLastFrameAndLeavesOtherChannelsAlone) {
  AnimationClip clip{.length = 1, .events = {{1, "end"}}};
  clip.Tween("jaw", Channel::PositionX, 0, 4, Curve::Linear(), 0, 0.5f)
      .Tween("jaw", Channel::PositionX, 4, 1, Curve::Linear(), 0.75f, 1)
      .Tween("missing", Channel::Scale, 0, 1);
  ClipPlayer& player = root.AddComponent<ClipPlayer>(clip);
  int ends = 0;
  player.onEvent.Connect(root, [&](std::string_view) { ++ends; });

  jaw.SetLocalPosition({0, 7, 0});
  // One quarter is half of the first tween, so x is halfway from 0 to 4; y keeps its 7 because the
  // clip has no tween for it.
  StepQuarters(1);
  EXPECT_EQ(jaw.localPosition(), Vec3(2, 7, 0));
  StepQuarters(6);
  EXPECT_EQ(jaw.localPosition(), Vec3(1, 7, 0));
  EXPECT_FALSE(player.isPlaying());
  EXPECT_EQ(ends, 1);
}

TEST_F(AnimationTest, ATriggeredStatePlaysOnceAndFadesBackToRest) {
  Animator& animator = root.AddComponent<Animator>();
  animator.AddState({.name = "Idle", .loops = true})
      .AddState(AnimationClip{.name = "Eat", .length = 0.5f}.Tween("jaw", Channel::Scale, 1, 3))
      .AddTransition({.to = "Eat", .trigger = "eat"})
      .AddTransition({.from = "Eat", .to = "Idle", .fadeSeconds = 0.5f});

  animator.SetTrigger("eat");
  StepQuarters(2);
  EXPECT_TRUE(animator.HasFinished("Eat"));
  // Half of the 0.5 second fade has passed here: halfway from Eat's last scale of 3 to the rest
  // scale of 1 is 2.
  StepQuarters(1);
  EXPECT_TRUE(animator.isInTransition());
  EXPECT_EQ(jaw.localScale(), Vec3(2));
  StepQuarters(3);
  EXPECT_EQ(animator.currentState(), "Idle");
  EXPECT_EQ(jaw.localScale(), Vec3(1));

  root.SetActive(false);
  animator.Play("Eat");
  EXPECT_EQ(animator.currentState(), "Idle");
}

TEST_F(AnimationTest, AnEffectIsAliveFromActivationUntilItsLastChildsLastParticle) {
  // The three particles are born at 0.5 and die at 1.0, so they exist at 0.75 and are gone at
  // 1.25.
  const ParticleEffect late{.name = "late", .delay = 0.5f, .count = 3, .lifetime = {0.5f}};
  ParticleSystem& system =
      AddParticles(jaw, std::make_shared<const ParticleEffect>(ParticleEffect{.children = {late}}));
  EXPECT_TRUE(system.IsAlive());
  StepQuarters(3);
  EXPECT_EQ(jaw.Find("late")->GetComponent<ParticleSystem>()->particles.size(), 3u);
  EXPECT_TRUE(system.IsAlive());
  StepQuarters(2);
  EXPECT_FALSE(system.IsAlive());
}

TEST_F(AnimationTest, WorldSpaceParticlesStayBehindAndEndOnceEmissionIsOff) {
  const ParticleEffect smoke{.loops = true, .rateOverDistance = 1, .worldSpace = true};
  ParticleSystem& system = AddParticles(jaw, std::make_shared<const ParticleEffect>(smoke));
  root.SetLocalScale(Vec3(10));
  StepQuarters(1);
  // Under the root's scale of 10 this is a move of 20 in the world, but it yields two particles,
  // not twenty.
  jaw.SetLocalPosition({2, 0, 0});
  StepQuarters(1);
  ASSERT_EQ(system.particles.size(), 2u);
  EXPECT_EQ(system.particles.back().position, Vec3(10, 0, 0));

  system.isEmissionEnabled = false;
  StepQuarters(4);
  EXPECT_FALSE(system.IsAlive());
}

}  // namespace
}  // namespace rivetta
