// The saves as the game makes them: handed to the store's writer, which writes them behind while the game
// goes on. These run under the thread sanitizer too (`./check tsan`).
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "services/storage/NXFileIOPrefs.h"
#include "services/storage/StoreTransaction.h"
#include "support/HeadlessGame.h"

namespace rivetta {
namespace {

using namespace std::chrono_literals;

NXFileIOPrefs& saves() { return NXFileIOPrefs::instance(); }

int Number(std::string_view file) {
  if (!saves().FileExists(file)) return 0;
  return std::stoi(saves().Read(file).value_or("0"));
}

// Exchange n writes n into two files together, and then n into a third alone, a moment after the last.
void MakeExchanges(int count) {
  for (int n = 1; n <= count; ++n) {
    std::this_thread::sleep_for(1ms);
    {
      StoreTransaction transaction;
      saves().Write("st.bytes", std::to_string(n));
      saves().Write("r.bytes", std::to_string(n));
    }
    saves().Write("player.bytes", std::to_string(n));
    // Reads see what was last saved, written or not.
    EXPECT_EQ(Number("st.bytes"), n);
    EXPECT_EQ(Number("player.bytes"), n);
  }
}

// Wherever the game dies while the writer is behind, the disk holds the exchanges up to some moment, each
// whole, and in the order they were made.
TEST(SavesWrittenBehind, AKillAtARandomMomentLeavesWholeExchangesInOrder) {
  std::mt19937 random{20261230};
  for (int trial = 0; trial < 40; ++trial) {
    const int failingOperation = std::uniform_int_distribution{0, 60}(random);
    SCOPED_TRACE(testing::Message() << "the disk dies at operation " << failingOperation);
    HeadlessGame game{{.writesBehind = true}};
    game.disk->writeDelay = 1ms;
    game.disk->FailFrom(failingOperation);
    MakeExchanges(20);
    game.Stop();
    game.disk->Heal();
    game.Start();
    const int together = Number("st.bytes");
    EXPECT_EQ(Number("r.bytes"), together);
    EXPECT_THAT(Number("player.bytes"), testing::AnyOf(together, together - 1));
  }
}

TEST(SavesWrittenBehind, AreOnTheDiskSoonAfterAndTheStoreSaysWhen) {
  HeadlessGame game{{.writesBehind = true}};
  game.disk->writeDelay = 200ms;
  {
    StoreTransaction transaction;
    saves().Write("st.bytes", "1");
    saves().Write("r.bytes", "1");
  }
  // Handed over and seen, though the disk has it only once the writer is done.
  EXPECT_FALSE(saves().isOnTheDisk("st.bytes"));
  EXPECT_FALSE(saves().isEverythingOnTheDisk());
  EXPECT_EQ(saves().Read("r.bytes"), "1");
  // As the cloud save asks, once a frame, without waiting.
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  while (!saves().isEverythingOnTheDisk() && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(1ms);
  EXPECT_TRUE(saves().isOnTheDisk("st.bytes"));
  EXPECT_EQ(Platform::current().dataFolder().Read("r.bytes"), "1");
  EXPECT_FALSE(std::filesystem::exists(game.dataFolder / "saves.journal"));
}

// The writer keeps what it could not write, and writes it with the next save; a close says what is left.
TEST(SavesWrittenBehind, AFailedSaveIsWrittenAgainAndACloseSaysWhatIsLeft) {
  HeadlessGame game{{.writesBehind = true}};
  game.disk->FailFrom(0);
  saves().Write("st.bytes", "1");
  EXPECT_FALSE(saves().WaitForTheWriter(10s));
  EXPECT_THAT(saves().unwritten(), testing::SizeIs(1));
  EXPECT_EQ(saves().Read("st.bytes"), "1");
  game.disk->Heal();
  saves().Write("r.bytes", "2");
  EXPECT_TRUE(saves().WaitForTheWriter(10s));
  EXPECT_EQ(Platform::current().dataFolder().Read("st.bytes"), "1");

  game.disk->FailFrom(0);
  saves().Write("player.bytes", "3");
  game.Stop();
  EXPECT_EQ(game.log.Count("The game closes with the saves of player.bytes unwritten"), 1);
  game.disk->Heal();
  game.Start();
  EXPECT_EQ(saves().Read("st.bytes"), "1");
  EXPECT_EQ(saves().Read("r.bytes"), "2");
}

// The save kept from a failure is older than the one that brings it back, and never written over it.
TEST(SavesWrittenBehind, AFailedSaveWrittenAgainGivesWayToANewerSaveOfTheSameFile) {
  HeadlessGame game{{.writesBehind = true}};
  game.disk->FailFrom(0);
  saves().Write("st.bytes", "1");
  EXPECT_FALSE(saves().WaitForTheWriter(10s));
  game.disk->Heal();
  saves().Write("st.bytes", "2");
  EXPECT_TRUE(saves().WaitForTheWriter(10s));
  EXPECT_EQ(Platform::current().dataFolder().Read("st.bytes"), "2");
  game.Stop();
  game.Start();
  EXPECT_EQ(saves().Read("st.bytes"), "2");
}

// A close on a slow disk waits a few seconds at most, then lets the writer finish the save it is writing,
// which is then no save that the close says is lost.
TEST(SavesWrittenBehind, ACloseOnASlowDiskNamesOnlyWhatIsLeftUnwritten) {
  HeadlessGame game{{.writesBehind = true}};
  // Each copy waits that long, so the save outlasts the close's wait.
  game.disk->writeDelay = 3s;
  saves().Write("st.bytes", "1");
  game.Stop();
  EXPECT_EQ(game.log.Count("unwritten"), 0);
  game.disk->writeDelay = 0s;
  game.Start();
  EXPECT_EQ(saves().Read("st.bytes"), "1");
}

// A journal that could be read only once the game was played is finished by the writer, as a save is, and
// every read sees its saves meanwhile.
TEST(SavesWrittenBehind, AJournalReadOnlyDuringPlayIsFinishedByTheWriter) {
  HeadlessGame game{{.writesBehind = true}};
  const std::filesystem::path journal = game.dataFolder / "saves.journal";
  game.disk->unreplaceable = {Platform::current().dataFolder().PathOf("r.bytes"),
                              Platform::current().preferences().PathOf("r.bytes")};
  {
    StoreTransaction transaction;
    saves().Write("st.bytes", "1");
    saves().Write("r.bytes", "1");
  }
  EXPECT_FALSE(saves().WaitForTheWriter(10s));
  game.disk->FailFrom(0);
  game.Stop();
  game.disk->Heal();
  game.disk->unreplaceable.clear();
  game.disk->unreadable = {journal};
  game.Start();
  // Which the store finds as it is made, and cannot read.
  EXPECT_THROW(saves().Read("st.bytes"), FileError);
  ASSERT_TRUE(std::filesystem::exists(journal));

  game.disk->unreadable.clear();
  const int changes = game.disk->ChangesMadeBy(std::this_thread::get_id());
  EXPECT_EQ(Number("st.bytes"), 1);
  EXPECT_EQ(Number("r.bytes"), 1);
  saves().Write("player.bytes", "2");
  EXPECT_EQ(game.disk->ChangesMadeBy(std::this_thread::get_id()), changes) << "the game's thread wrote";
  EXPECT_TRUE(saves().WaitForTheWriter(10s));
  EXPECT_FALSE(std::filesystem::exists(journal));
  game.Restart();
  EXPECT_EQ(Number("r.bytes"), 1);
  EXPECT_EQ(Number("player.bytes"), 2);
}

// A disk that never finishes a write does not hold the game open: a while after the close's wait it ends the
// game as a kill would, and the next start finds every exchange whole. In a process of its own, which the
// thread sanitizer does not follow.
TEST(AStuckDisk, EndsTheGameAtItsCloseAsAKillWould) {
  const TemporaryFolder folder;
  const GameSetup setup{.dataFolder = folder.path / "data", .writesBehind = true};
  const pid_t child = fork();
  if (child == 0) {
    HeadlessGame game{setup};
    saves().Write("st.bytes", "1");
    saves().WaitForTheWriter(10s);
    game.disk->HoldOtherThreads();
    {
      StoreTransaction transaction;
      saves().Write("st.bytes", "2");
      saves().Write("r.bytes", "2");
    }
    game.Stop();
    _exit(0);
  }
  int status = 0;
  const auto deadline =
      std::chrono::steady_clock::now() + NXFileIOPrefs::closingWait + NXFileIOPrefs::stuckDiskWait + 20s;
  pid_t ended = 0;
  while ((ended = waitpid(child, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(10ms);
  if (ended != child) {
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    FAIL() << "the close waited for the disk for ever";
  }
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_FAILURE) << status;
  HeadlessGame game{setup};
  EXPECT_EQ(Number("st.bytes"), 1);
  EXPECT_EQ(Number("r.bytes"), 0);
}

}  // namespace
}  // namespace rivetta
