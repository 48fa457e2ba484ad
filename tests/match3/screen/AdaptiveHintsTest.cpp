/*
 * Checks how a level is adjusted to its stage before play, with hints that may come sooner or
 * suggest better moves. Played prepares a stage with a given index, difficulty and number of games
 * started, and returns the changed copy of the level. The first test turns the hint experiment on
 * through an overlay, and the second leaves it off.
 */
#include <gtest/gtest.h>

#include "match3/game/Match3GameListener.h"
#include "match3/view/screen/GameScreen.h"
#include "support/HeadlessGame.h"
#include "support/TestBoard.h"

namespace rivetta::NXMatch3 {
namespace {

using Stage = Match3StagesDB::Stage;

LevelDefinition Played(const LevelDefinition& level, int index, int timesPlayed, bool isHard) {
  Match3StagesDB::instance()->ResetAll();
  // A copy, so that the changes to index, difficulty and games played do not reach the stage
  // database.
  Stage stage = Match3StagesDB::instance()->stages.front();
  stage.index = index;
  stage.difficulty = isHard ? Stage::Difficulty::Hard : Stage::Difficulty::Normal;
  for (int i = 0; i < timesPlayed; ++i) stage.OnGameStarted({});
  return GameScreen::CloneLevelAndApplyChanges(level, {.stage = &stage});
}

TEST(AdaptiveHints, ComeSoonerAndBetterByStageAndAttempt) {
  HeadlessGame game{{.overlays = {{"Experiments", R"({"experimentsDefinition": {"defaultProperties":
      {"properties": [{"name": "adaptiveShowMatch", "boolVal": true}]}}})"}}}};
  // Stage 18 gets both changes after one game and neither after two. On a hard stage 34 both apply
  // to the first attempt and end with the second.
  const struct {
    int index, timesPlayed;
    bool isHard, isSooner, isBetter;
  } cases[]{
      {15, 0, false, false, false},
      {16, 1, false, true, false},
      {18, 1, false, true, true},
      {18, 2, false, false, false},
      {18, 0, true, false, false},
      {33, 0, false, true, false},
      {34, 2, false, true, true},
      {34, 3, false, true, false},
      {34, 0, true, true, true},
      {34, 1, true, false, false},
      {71, 2, false, true, true},
      {71, 3, false, true, false},
  };
  LevelDefinition level = DrawLevel({"R"});
  for (const auto& [index, timesPlayed, isHard, isSooner, isBetter] : cases) {
    SCOPED_TRACE(testing::Message() << "stage " << index << ", played " << timesPlayed << ", hard " << isHard);
    const LevelDefinition played = Played(level, index, timesPlayed, isHard);
    EXPECT_EQ(played.suggestMoveSetting == ShowPotentialMatchSetting::FastMedium, isSooner);
    EXPECT_EQ(played.suggestMoveType == SuggestMoveType::GoodOnFirstAndLast2, isBetter);
  }
  // A level that names its own kind of suggestion keeps it.
  level.suggestMoveType = SuggestMoveType::BombsFirst;
  EXPECT_EQ(Played(level, 34, 0, false).suggestMoveType, SuggestMoveType::BombsFirst);
}

TEST(AdaptiveHints, AreOffByDefaultWhileBuriedPicturesAreAlwaysCutUp) {
  HeadlessGame game;
  LevelDefinition level = DrawLevel({"R G"});
  level.burriedElements.elements = {{.position = {0, 0}, .size = {1, 2}}};
  const LevelDefinition played = Played(level, 34, 0, false);
  EXPECT_EQ(played.suggestMoveSetting, level.suggestMoveSetting);
  // The 1 by 2 picture becomes two elements, although the experiment is off.
  EXPECT_EQ(played.burriedElements.elements.size(), 2u);
}

}  // namespace
}  // namespace rivetta::NXMatch3
