// The saves as the game makes them: handed to the store's writer, which writes them behind while the game
// goes on. These run under the thread sanitizer too (`./check tsan`).
#include <gmock/gmock.h>

#include <chrono>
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

}  // namespace
}  // namespace rivetta
