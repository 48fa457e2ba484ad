/*
 * Checks how experiments decide the properties a player gets: which variation a bucket falls into,
 * which answer wins and which experiments are passed over. The first tests hand experiments
 * straight to an Optimize with a preset bucket. The later ones put them into the game's
 * configuration and go through NXAB and NXTest, so that saves and restarts take part.
 */
#include <gtest/gtest.h>

#include "services/experiments/NXTest.h"
#include "services/storage/NXPlayerSettings.h"
#include "services/storage/ProtoIO.h"
#include "support/HeadlessGame.h"

namespace rivetta {
namespace {

using namespace NXOptimize;

Variation Answering(int answer) { return {.properties = {{.name = "n", .intVal = answer}}}; }

Optimize StartedFor(int bucket, std::vector<Experiment> experiments) {
  // isUserBucketSet marks the bucket as already drawn, so the given one is used.
  NXPlayerSettings::instance().model.experiments = {.userBucket = bucket, .isUserBucketSet = true};
  Optimize optimize;
  optimize.Init({Answering(9), std::move(experiments)});
  return optimize;
}

// What a player in that bucket is told for "n". The default properties say 9.
int Ask(int bucket, std::vector<Experiment> experiments) {
  return StartedFor(bucket, std::move(experiments)).GetInt("n", -1);
}

TEST(Experiments, ShareTheirRangeOutAmongTheVariations) {
  HeadlessGame game;
  const Experiment thirds{.variations = {Answering(0), Answering(1), Answering(2)}};
  // Split by three, 100 buckets give a width of 33; bucket 99 is left over and goes to the last
  // variation.
  for (const auto& [bucket, answer] : {std::pair{0, 0}, {32, 0}, {33, 1}, {65, 1}, {66, 2}, {99, 2}}) {
    EXPECT_EQ(Ask(bucket, {thirds}), answer) << bucket;
  }
  // The range includes 20 but not 60. Its 40 buckets give 20 to each variation, and outside it the
  // default 9 stands.
  const Experiment narrow{.bucketRange = {20, 60}, .variations = {Answering(0), Answering(1)}};
  for (const auto& [bucket, answer] : {std::pair{19, 9}, {20, 0}, {39, 0}, {40, 1}, {59, 1}, {60, 9}}) {
    EXPECT_EQ(Ask(bucket, {narrow}), answer) << bucket;
  }
}

TEST(Experiments, TheLastUsableAnswerWins) {
  HeadlessGame game;
  const Experiment first{.variations = {Answering(1)}};
  const Variation twice{.properties = {{.name = "n", .intVal = 2}, {.name = "n", .intVal = 3}}};
  EXPECT_EQ(Ask(5, {first, {.variations = {twice}}}), 3);

  // In turn: archived, for new users only, a variation without properties, no variations, and a
  // single bucket that cannot be shared between two variations.
  const Experiment passedOver[] = {{.isArchived = true, .variations = {twice}},
                                   {.onlyNewUsers = true, .variations = {twice}},
                                   {.variations = {Variation{}}},
                                   {.variations = {}},
                                   {.bucketRange = {5, 6}, .variations = {twice, twice}}};
  for (const Experiment& second : passedOver) EXPECT_EQ(Ask(5, {first, second}), 1);

  // Those that cannot give a variation are not listed for the analytics either.
  Optimize optimize = StartedFor(5, {passedOver[3], first, passedOver[4]});
  const auto active = optimize.GetActiveExperiments();
  ASSERT_EQ(active.size(), 1u);
  // A single variation identifies first, as the two others have none and two.
  EXPECT_EQ(active[0]->variations.size(), 1u);
}

GameSetup With(std::string_view experiments) {
  // Doubled braces are literal ones to fmt, and the single pair takes the experiments.
  return {
      .replacements = {{"Experiments", fmt::format(R"({{"experimentsDefinition": {{"experiments": [{}]}}}})",
                                                   experiments)}}};
}

TEST(Experiments, BucketsAreDrawnOnceForEachSave) {
  HeadlessGame game{With(R"({"guid": "g", "useLocalBucket": true, "variations": [{}]})")};
  const auto buckets = [] {
    Optimize& optimize = NXAB::instance().optimize;
    return std::pair{optimize.userBucket(), optimize.GetUserBucket(*NXAB::GetActiveExperiments().at(0))};
  };
  const auto drawn = buckets();
  EXPECT_NE(drawn.first, drawn.second);
  // With another seed a fresh draw would differ, so equal buckets must come from the save.
  game.setup.seed = 2;
  game.Restart();
  EXPECT_EQ(buckets(), drawn);

  NXPlayerSettings::instance().ResetEverything();
  // The running game keeps its buckets after the reset; new ones are drawn only after the restart.
  EXPECT_EQ(buckets(), drawn);
  game.Restart();
  EXPECT_NE(buckets(), drawn);
}

TEST(Experiments, OnlyASaveOfThisVersionCountsAsNew) {
  for (const auto& [version, activeCount] : {std::pair{3, 1u}, {8, 0u}}) {
    HeadlessGame game{With(R"({"guid": "a", "onlyNewUsers": true, "variations": [{}]},
                              {"guid": "b", "onlyNewUsers": true, "acceptsNewUsers": false, "variations": [{}]})")};
    // Stored before NXAB is first asked, so that this save decides who is new. Version 3 activates
    // one of the two experiments, version 8 neither.
    ProtoIO::SaveToFile("player.bytes", ProtoModels::PlayerModel{.version = version});
    EXPECT_EQ(NXAB::GetActiveExperiments().size(), activeCount);
  }
}

TEST(Experiments, ReachTheLoadingOfTheSaveEvenWhenTheyAreAskedFirst) {
  HeadlessGame game{With(R"({"variations": [{"properties": [{"name": "override_use_ruby", "boolVal": true},
                                                            {"name": "use_ruby", "boolVal": true},
                                                            {"name": "StagesDBName", "strVal": "Short"}]}]})")};
  // Has to come before the player settings are touched, as that order is what is tested.
  EXPECT_EQ(NXTest::stagesDBName(), "Short");
  EXPECT_EQ(NXPlayerSettings::instance().model.ruby, 300);
}

TEST(Experiments, WithoutADefinitionEveryAnswerIsTheDefault) {
  HeadlessGame game{{.replacements = {{"Experiments", "null"}}}};
  EXPECT_EQ(NXAB::GetInt("n", 4), 4);
  EXPECT_EQ(NXTest::settingsDBName(), "");
}

}  // namespace
}  // namespace rivetta
