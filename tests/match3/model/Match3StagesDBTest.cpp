/*
 * Checks how stage progress is counted, saved and read back. Wins and losses are reported through
 * a stage's OnGameStarted and OnGameComplete, in that order, and the results are read from
 * Match3StagesDB, often after a restart to prove that they reached the file st.bytes. Other tests
 * read that file directly, take progress from a cloud snapshot, or replace the file and announce
 * it by a broadcast.
 */
#include <gtest/gtest.h>

#include "match3/game/Match3GameListener.h"
#include "match3/game/StageState.h"
#include "match3/model/level/Match3StagesDB.h"
#include "messages/backend/CloudSyncData.h"
#include "services/analytics/StageEvents.h"
#include "services/storage/FileIOChanges.h"
#include "services/storage/ProtoIO.h"
#include "support/HeadlessGame.h"
#include "support/TestBoard.h"

namespace rivetta::NXMatch3 {
namespace {

using Progress = ProtoModels::Match3Stages;

// Looks the database up again at each use, so no reference from before a Restart is carried over.
Match3StagesDB& Stages() { return *Match3StagesDB::instance(); }

void Win(int index) {
  Stages().stages[index].OnGameStarted({});
  Stages().stages[index].OnGameComplete({.isWin = true});
}

Progress Passed(int count) {
  Progress progress;
  progress.passedStages = count;
  return progress;
}

// Progress moves on when the current stage is won for the first time: the replay of stage 0 adds a
// play but no step, and the win on stage 3 marks that stage while the current one stays 1.
TEST(Match3StagesDB, AdvancesOnAFirstWinOnlyAndRemembersIt) {
  HeadlessGame game;
  Win(0);
  Win(0);
  Win(3);
  game.Restart();
  EXPECT_EQ(Stages().currentStage()->index, 1);
  EXPECT_EQ(Stages().stages[0].timesPlayed(), 2);
  EXPECT_TRUE(Stages().stages[3].isPassed());

  // A count beyond the end of the list leaves the last stage as the current one.
  Stages().SetStagesPassed(100000);
  EXPECT_EQ(Stages().currentStage(), &Stages().stages.back());
  Stages().ResetAll();
  game.Restart();
  EXPECT_EQ(Stages().passedStages(), 0);
  EXPECT_FALSE(Stages().stages[0].isPassed());
}

TEST(Match3StagesDB, CountsALossOnlyAfterAMove) {
  struct {
    void OnFailed(const Analytics::StageFailedEvent&) { ++count; }
    int count = 0;
  } failures;
  // Swapping the last two chips gives three reds in a row, so the board has a valid move ready for
  // the second loss.
  TestBoard board{"R R G R"};
  EventDispatcher& events = *NXNotificationCenter::instance()->defaultEventDispatcher;
  events.AssignListener(failures, &decltype(failures)::OnFailed);
  // The game is passed in the state's progress list as well as by pointer, and both describe the
  // same board.
  const auto state = std::make_shared<StageState>();
  state->gameProgressList.push_back({.game = &board.game()});
  Match3StagesDB::Stage& stage = *Stages().currentStage();
  const auto lose = [&] {
    stage.OnGameStarted({state, &board.game()});
    stage.OnGameComplete({false, state, &board.game()});
    return std::pair(stage.timesPlayed(), failures.count);
  };

  // A game left before its first move counts neither as played nor as failed, and no event is sent
  // for it.
  EXPECT_EQ(lose(), std::pair(0, 0));
  board.Swap({3, 0}, {2, 0});
  EXPECT_EQ(lose(), std::pair(1, 1));
  EXPECT_EQ(Stages().passedStages(), 0);
}

TEST(Match3StagesDB, CountsTheRunOfFirstTryWins) {
  HeadlessGame game;
  for (int index = 0; index < 5; ++index) Win(index);
  EXPECT_EQ(Stages().PassedStagesInRow(0), 4);
  EXPECT_EQ(Stages().PassedStagesInRow(2), 3);
  // The second play of stage 3 breaks the run, which drops from 4 to 2.
  Win(3);
  EXPECT_EQ(Stages().PassedStagesInRow(0), 2);
  // Starting the current stage is enough to end the run; it need not be lost or finished.
  Stages().currentStage()->OnGameStarted({});
  EXPECT_EQ(Stages().PassedStagesInRow(0), 0);
}

// Merely asking for timesPlayed creates the record and writes it out. The name comes from the
// level reference, and the booster called SeekingMissle in the JSON is stored as
// VericalRocketBooster.
TEST(Match3StagesDB, SavesAStagesRecordWhenItIsFirstRead) {
  HeadlessGame game{{.replacements = {{std::string(Match3StagesDB::typeName), R"({"stages": [
      {"levelReference": {"levelName": "a"}, "forbittenBoosters": ["DiscoBooster", "SeekingMissle"]}]})"}}}};
  EXPECT_EQ(Stages().GetStageForLevelName("", "a")->timesPlayed(), 0);

  const auto record = ProtoIO::LoadFromFileLocal<Progress>("st.bytes").value().stages.at(0);
  EXPECT_EQ(record.stageName, "a");
  EXPECT_EQ(record.forbittenBoosters,
            (std::vector{ProtoModels::BoosterType::DiscoBooster,
                         ProtoModels::BoosterType::VericalRocketBooster}));
}

TEST(Match3StagesDB, ReadsTheProgressOfACloudSaveAndReloadsItsOwnAfterAConflict) {
  HeadlessGame game;
  Win(0);
  ProtoModels::CloudSyncData snapshot;
  // A snapshot without the file, or with data that cannot be decoded, yields the database's own
  // progress, here 1.
  EXPECT_EQ(Stages().ModelFromData(&snapshot).passedStages, 1);
  auto& file = snapshot.files.emplace_back();
  file.key = "st.bytes";
  file.data = "not Base64!";
  EXPECT_EQ(Stages().ModelFromData(&snapshot).passedStages, 1);
  file.data = ProtoIO::SerializeToByte64(Passed(7));
  EXPECT_EQ(Stages().ModelFromData(&snapshot).passedStages, 7);
  // Reading a snapshot's 7 leaves the database's own count at 1.
  EXPECT_EQ(Stages().passedStages(), 1);

  // The file is changed behind the database's back; the broadcast is what makes it read the file
  // again.
  ProtoIO::SaveToFile("st.bytes", Passed(7));
  NXNotificationCenter::instance()->Broadcast(FileIOChanges::conflictResolvedMessage);
  EXPECT_EQ(Stages().passedStages(), 7);
}

}  // namespace
}  // namespace rivetta::NXMatch3
