/*
 * Plays character animations with frame times chosen by the test and checks where parts, sequences
 * and head turns stand at given moments. The fixture configures one animation, a "talk" of one
 * second, and builds avatars from an animator, a head bone two units up and a look target. One
 * avatar runs an animation itself; the player starts lines for several avatars and calls back when
 * the last has ended. Both count completions in the same counter.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "rooms/characters/CharacterAnimationPlayer.h"
#include "rooms/characters/CharacterAvatar.h"
#include "support/HeadlessGame.h"

namespace rivetta {
namespace {

class Characters : public testing::Test {
 protected:
  CharacterAvatar& AddAvatar(std::string name) {
    GameObject& object = game.AddRoot(std::move(name));
    auto& avatar = object.AddComponent<CharacterAvatar>();
    avatar.animator = object.AddComponent<Animator>();
    avatar.headBone = object.AddChild("head");
    avatar.headBone->SetLocalPosition({0, 2, 0});
    avatar.headLookAt = object.AddChild("target");
    return avatar;
  }

  // Declared first, because AddAvatar creates its objects in this game while the next members are
  // built.
  HeadlessGame game{
      {.replacements = {{"DecoratingSceneConfig", R"({"roomCharacterAnimations": [{"sceneObjectAnimations": [
      {"animations": [{"animationParts": [{"property": "talk", "duration": 1}]}]}]}]})"}}}};
  CharacterAvatar& ann = AddAvatar("Ann");
  int completions = 0;
  const Action count = [this] { ++completions; };
};

TEST_F(Characters, CarryTheRestOfAFrameFromPartToPartAndCompleteOnce) {
  const CharacterAnimation animation{
      .animationParts = {{.duration = 0.125f, .property = "talk"},
                         {.setTransform = true, .position = {3, 0, 0}, .duration = 0.0625f, .property = {}},
                         {.duration = 0.125f, .property = "cheer"}},
      .textAnimations = {},
      .lookAnimations = {}};
  // The parts last 0.3125 s and the additional time 0.5 s, so the end comes at 0.8125 s.
  ann.RunAnimation({.animation = &animation, .additionalTime = 0.5f, .onComplete = count});
  EXPECT_TRUE(ann.animator->GetBool("talk"));
  // One frame of 0.25 s uses up the talk (0.125) and the move (0.0625) and goes 0.0625 into the
  // cheer. If each part began on a new frame, the cheer would not have started.
  game.Step(1, 0.25f);
  EXPECT_FALSE(ann.animator->GetBool("talk"));
  EXPECT_TRUE(ann.animator->GetBool("cheer"));
  EXPECT_EQ(ann.gameObject().position().x, 3);
  // 0.75 s have passed, just short of the end; the next frame reaches 1 s.
  game.Step(2, 0.25f);
  EXPECT_EQ(completions, 0);
  game.Step(1, 0.25f);
  EXPECT_EQ(completions, 1);
  game.Step(5);
  EXPECT_EQ(completions, 1);
}

TEST_F(Characters, PlayOneAnimationSideBySideAndEndTheirSequenceWithTheLast) {
  auto& player = game.AddRoot("Player").AddComponent<CharacterAnimationPlayer>();
  CharacterAvatar& bob = AddAvatar("Bob");
  player.avatars = {ann, bob};
  CharacterAnimationLine line;
  line.isCharacterVisible = true;
  AnimationSequence sequence;
  // There is no avatar called Nobody, and that line must not keep the sequence from ending.
  sequence.characters = {{"Ann", {line}}, {"Bob", {line}}, {"Nobody", {line}}};
  // Ann talks from 0 to 1 s and Bob from 0.5 to 1.5 s. At 1.25 s he alone is talking, and at 1.65
  // s the sequence is over.
  sequence.characters[1].animationLines[0].pauseDuration = 0.5f;

  player.Play({&sequence, count});
  game.StepSeconds(1.25f);
  EXPECT_FALSE(ann.animator->GetBool("talk"));
  EXPECT_TRUE(bob.animator->GetBool("talk"));
  EXPECT_EQ(completions, 0);
  game.StepSeconds(0.4f);
  EXPECT_EQ(completions, 1);

  // A completion may start the next sequence, which takes the place of the one that is ending.
  int chained = 0;
  player.Play({&sequence, [&] {
                 ++chained;
                 // Play is called from inside the completion, so the player must not clear its
                 // state after calling back, or it would wipe out the new sequence.
                 player.Play({&sequence, count});
               }});
  game.StepSeconds(1.65f);
  EXPECT_EQ(chained, 1);
  EXPECT_EQ(player.lastAnimation(), &sequence);
  game.StepSeconds(1.65f);
  EXPECT_EQ(completions, 2);
  EXPECT_EQ(chained, 1);

  player.Play({&sequence, count});
  // Stopping drops the completion as well: the count stays at 2.
  player.Stop();
  game.StepSeconds(2);
  EXPECT_EQ(completions, 2);
}

TEST_F(Characters, TurnTheirHeadsNoFurtherThanANeckAllows) {
  // The neck turns up to 30 degrees, which ten units ahead is about 5.77 units to the side or
  // above the head's height of 2.
  const float limit = 10 * std::tan(30 * degreesToRadians);
  // A target within reach or straight behind is kept. One that is behind and to the side is
  // brought round to the front, from z -10 to z 10, before its side is limited.
  const std::pair<Vec3, Vec3> cases[] = {{{1, 3, 10}, {1, 3, 10}},
                                         {{0, 2, -10}, {0, 2, -10}},
                                         {{50, 2, 10}, {limit, 2, 10}},
                                         {{-50, 2, -10}, {-limit, 2, 10}},
                                         {{0, 12, 10}, {0, 2 + limit, 10}}};
  for (const auto& [wanted, accepted] : cases) {
    EXPECT_LT(glm::distance(ann.GetAcceptableHeadLookAtPosition(wanted), accepted), 1e-3f) << wanted.x;
  }

  ann.LookAt({50, 2, 10}, 1, 1);
  game.StepSeconds(0.5f);
  // Halfway through the one-second turn the head has covered half of its 30 degrees.
  EXPECT_NEAR(Angle(ann.headBone->forward(), axis::forward), 15, 0.5f);
  game.StepSeconds(2);
  // The sign shows that the head turned towards positive x, not merely by the right amount.
  EXPECT_NEAR(SignedAngle(axis::forward, ann.headBone->forward(), axis::up), 30, 0.1f);
  // With no weight and no duration, the head is back at rest after a single frame.
  ann.ChangeLookAtWeight(0, 0);
  game.Step();
  EXPECT_EQ(ann.headBone->localRotation(), noRotation);
}

}  // namespace
}  // namespace rivetta
