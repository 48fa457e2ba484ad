#include <gmock/gmock.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "match3/model/level/Match3StagesDB.h"
#include "messages/save/Match3Stages.h"
#include "messages/save/PlayerModel.h"
#include "services/storage/NXFileIOPrefs.h"
#include "services/storage/NXPlayerSettings.h"
#include "services/storage/ProtoIO.h"
#include "services/storage/SaveJournal.h"
#include "services/storage/StoreTransaction.h"
#include "services/sync/WatchedFileIO.h"
#include "support/HeadlessGame.h"

namespace rivetta {
namespace {

using namespace std::string_literals;
using testing::AnyOf;
using testing::HasSubstr;
using testing::IsEmpty;

// What each file holds, or none for a file that is not there.
using Files = std::vector<std::pair<std::string, std::optional<std::string>>>;

NXFileIO& store() { return NXFileIO::instance(); }

void Save(const Files& files) {
  for (const auto& [name, content] : files) {
    if (!content) {
      store().Delete(name);
    } else if (name.ends_with(".txt")) {
      store().WriteText(name, *content);
    } else {
      store().Write(name, *content);
    }
  }
}

// What a reader finds of the same files.
Files Read(const Files& files) {
  Files found;
  for (const auto& [name, content] : files) {
    if (!store().FileExists(name)) {
      found.emplace_back(name, std::nullopt);
    } else {
      found.emplace_back(name, name.ends_with(".txt") ? store().ReadText(name) : store().Read(name));
    }
  }
  return found;
}

struct Exchange {
  const char* name;
  Files before;
  Files after;

  friend void PrintTo(const Exchange& exchange, std::ostream* out) { *out << exchange.name; }
};

const Exchange exchanges[] = {
    {"two files",
     {{"player.bytes", "coins 100"}, {"st.bytes", "3 stages"}},
     {{"player.bytes", "coins 172"}, {"st.bytes", "4 stages"}}},
    {"five files, one of them text, one deleted and one new",
     {{"player.bytes", "coins 100"},
      {"st.bytes", "3 stages"},
      {"r.bytes", "a sofa"},
      {"nxuid_private.txt", "an id"},
      {"inventory.bytes", std::nullopt}},
     {{"player.bytes", "coins 40"},
      {"st.bytes", "4 stages"},
      {"r.bytes", std::nullopt},
      {"nxuid_private.txt", "another id"},
      {"inventory.bytes", "\0\xff"s}}},
};

std::filesystem::path JournalOf(const HeadlessGame& game) { return game.dataFolder / SaveJournal::fileName; }

// The game saves `before`, then dies at the `n`-th operation of the transaction that saves `after`, and is
// stopped there. Whether the disk failed, and so whether the game died at all.
bool DiesInTransaction(HeadlessGame& game, const Exchange& exchange, int n) {
  Save(exchange.before);
  game.disk->FailFrom(n);
  {
    StoreTransaction transaction;
    Save(exchange.after);
  }
  const bool hasDied = game.disk->hasFailed();
  game.Stop();
  game.disk->Heal();
  return hasDied;
}

class Transaction : public testing::TestWithParam<Exchange> {};

// Once the journal is in place the transaction has happened, and a start finishes it, even one that itself
// dies at any of its own operations.
TEST_P(Transaction, GivesTheOldFilesOrTheNewWhereverTheGameDies) {
  const Exchange& exchange = GetParam();
  for (int n = 0;; ++n) {
    SCOPED_TRACE(testing::Message() << "died at operation " << n);
    bool hasDied = false;
    bool isJournalLeft = false;
    for (int m = -1;; ++m) {
      SCOPED_TRACE(testing::Message() << "and the next start at operation " << m);
      HeadlessGame game;
      hasDied = DiesInTransaction(game, exchange, n);
      isJournalLeft = std::filesystem::exists(JournalOf(game));
      bool hasStartDied = false;
      if (m >= 0) {
        game.disk->FailFrom(m);
        game.Start();
        store();
        hasStartDied = game.disk->hasFailed();
        game.Stop();
        game.disk->Heal();
      }
      game.Start();
      EXPECT_EQ(Read(exchange.after), isJournalLeft || !hasDied ? exchange.after : exchange.before);
      EXPECT_FALSE(std::filesystem::exists(JournalOf(game)));
      EXPECT_THAT(game.Drafts(), IsEmpty());
      if (!isJournalLeft || (m >= 0 && !hasStartDied)) break;
    }
    if (!hasDied) break;
  }
}

INSTANTIATE_TEST_SUITE_P(, Transaction, testing::ValuesIn(exchanges));

class StoreTransactions : public testing::Test, public HeadlessGame {};

TEST_F(StoreTransactions, AJournalCutShortOrDamagedIsIgnoredWithAWarningAndTheOldFilesStand) {
  const Exchange& exchange = exchanges[1];
  SavedFiles files;
  for (const auto& [name, content] : exchange.after) {
    files[name] =
        content ? SavedFile{name.ends_with(".txt") ? SavedFile::Kind::text : SavedFile::Kind::bytes, *content}
                : SavedFile{SavedFile::Kind::deleted, ""};
  }
  const std::string whole = SaveJournal::Encode(files);
  ASSERT_EQ(SaveJournal::Decode(whole), files);
  std::string garbled = whole;
  garbled[garbled.size() / 2] ^= 0x20;
  std::string misnamed = whole;
  misnamed.replace(misnamed.find("st.bytes"), 8, "../bytes");

  const std::pair<const char*, std::function<void(const std::filesystem::path&)>> journals[] = {
      {"cut short", [&](const auto& path) { disk->Write(path, whole.substr(0, whole.size() - 1)); }},
      {"cut at its first file", [&](const auto& path) { disk->Write(path, whole.substr(0, 30)); }},
      {"empty", [&](const auto& path) { disk->Write(path, ""); }},
      {"garbled", [&](const auto& path) { disk->Write(path, garbled); }},
      {"longer", [&](const auto& path) { disk->Write(path, whole + "x"); }},
      {"naming a file outside", [&](const auto& path) { disk->Write(path, misnamed); }},
      {"naming the engine's own",
       [&](const auto& path) {
         disk->Write(path, SaveJournal::Encode({{".lock", {SavedFile::Kind::bytes, "x"}}}));
       }},
      {"a folder", [&](const auto& path) { std::filesystem::create_directory(path); }},
      // Which is neither followed nor opened.
      {"a link to a whole journal",
       [&](const auto& path) {
         disk->Write(folder.path / "elsewhere", whole);
         std::filesystem::create_symlink(folder.path / "elsewhere", path);
       }},
      {"a named pipe", [&](const auto& path) { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); }},
      // Which could never be finished, and would stay to be written again with every save.
      {"naming a file whose name the disk cannot hold",
       [&](const auto& path) {
         SavedFiles withALongName = files;
         withALongName.emplace(std::string(252, 'a'), SavedFile{SavedFile::Kind::bytes, "x"});
         disk->Write(path, SaveJournal::Encode(withALongName));
       }},
  };
  for (const auto& [what, write] : journals) {
    SCOPED_TRACE(what);
    Stop();
    std::filesystem::remove_all(dataFolder);
    Start();
    Save(exchange.before);
    Stop();
    write(JournalOf(*this));
    log.lines.clear();
    Start();
    EXPECT_EQ(Read(exchange.after), exchange.before);
    EXPECT_EQ(log.Count("saves.journal is ignored, since "), 1);
    EXPECT_FALSE(std::filesystem::exists(JournalOf(*this)));
    // Nothing of it was taken, and the next transaction is whole.
    {
      StoreTransaction transaction;
      Save(exchange.after);
    }
    Restart();
    EXPECT_EQ(Read(exchange.after), exchange.after);
  }
}

TEST_F(StoreTransactions, AJournalLeftIsFinishedBeforeAnyOwnerReadsItsFile) {
  ProtoModels::PlayerModel player;
  player.coins = 172;
  const ProtoModels::Match3Stages stages{.passedStages = 4};
  const SavedFiles files = {
      {"player.bytes", {SavedFile::Kind::bytes, ProtoIO::SerializeToByteArray(player).value()}},
      {"st.bytes", {SavedFile::Kind::bytes, ProtoIO::SerializeToByteArray(stages).value()}}};
  NXPlayerSettings::instance().walletManager.SetCurrency(CurrencyType::coins, 100);
  Stop();
  disk->Write(JournalOf(*this), SaveJournal::Encode(files));
  Start();
  EXPECT_EQ(NXPlayerSettings::instance().walletManager.CurrencyCount(CurrencyType::coins), 172);
  EXPECT_EQ(NXMatch3::Match3StagesDB::instance()->passedStages(), 4);
  EXPECT_FALSE(std::filesystem::exists(JournalOf(*this)));
}

TEST_F(StoreTransactions, HoldsItsSavesUntilItEndsAndReadsSeeThem) {
  int marked = 0;
  WatchedFileIO cloudSynced([&](std::string_view) { ++marked; });
  Save({{"st.bytes", "old"}, {"r.bytes", "old"}});
  {
    StoreTransaction transaction;
    EXPECT_TRUE(StoreTransaction::isOpen());
    cloudSynced.Write("st.bytes", "new");
    cloudSynced.Delete("r.bytes");
    store().WriteText("nxuid_private.txt", "id");
    {
      StoreTransaction inner;
      ProtoModels::PlayerModel player;
      player.coins = 1;
      ProtoIO::SaveToFile("player.bytes", player);
    }
    EXPECT_EQ(marked, 2);
    EXPECT_EQ(cloudSynced.Read("st.bytes"), "new");
    EXPECT_FALSE(cloudSynced.FileExists("r.bytes"));
    EXPECT_THROW(store().Read("r.bytes"), FileError);
    EXPECT_EQ(store().ReadText("nxuid_private.txt"), "id");
    EXPECT_EQ(ProtoIO::LoadFromFile<ProtoModels::PlayerModel>("player.bytes").value().coins, 1);
    // The disk has none of it yet.
    EXPECT_FALSE(NXFileIOPrefs::instance().isOnTheDisk("st.bytes"));
    EXPECT_EQ(Platform::current().dataFolder().Read("st.bytes"), "old");
    EXPECT_TRUE(Platform::current().dataFolder().Exists("r.bytes"));
    EXPECT_FALSE(Platform::current().dataFolder().Exists("player.bytes"));
  }
  EXPECT_FALSE(StoreTransaction::isOpen());
  Restart();
  EXPECT_EQ(Read({{"st.bytes", ""}, {"r.bytes", ""}, {"nxuid_private.txt", ""}}),
            (Files{{"st.bytes", "new"}, {"r.bytes", std::nullopt}, {"nxuid_private.txt", "id"}}));
  EXPECT_EQ(ProtoIO::LoadFromFile<ProtoModels::PlayerModel>("player.bytes").value().coins, 1);
}

TEST_F(StoreTransactions, AnExceptionDropsTheSavesOfTheScopeThatItLeaves) {
  Save({{"st.bytes", "old"}, {"r.bytes", "old"}, {"player.bytes", "old"}});
  log.lines.clear();
  {
    StoreTransaction transaction;
    store().Write("st.bytes", "kept");
    try {
      StoreTransaction inner;
      store().Write("st.bytes", "dropped");
      store().Write("r.bytes", "dropped");
      throw std::runtime_error("failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(store().Read("st.bytes"), "kept");
    EXPECT_EQ(store().Read("r.bytes"), "old");
  }
  try {
    StoreTransaction transaction;
    store().Write("player.bytes", "dropped");
    throw std::runtime_error("failed");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(log.Count("The saves of player.bytes are dropped, since what changed them failed"), 1);
  Restart();
  EXPECT_EQ(Read({{"st.bytes", ""}, {"r.bytes", ""}, {"player.bytes", ""}}),
            (Files{{"st.bytes", "kept"}, {"r.bytes", "old"}, {"player.bytes", "old"}}));
}

// An inner scope that a failure leaves takes its refusal with it; the outer one's saves are whole without it.
TEST_F(StoreTransactions, ARefusalGoesWithTheScopeThatItWasMadeIn) {
  Save({{"st.bytes", "old"}, {"player.bytes", "old"}});
  NXFileIOPrefs::instance().Hold("player.bytes", "unreadable");
  log.lines.clear();
  {
    StoreTransaction transaction;
    store().Write("st.bytes", "new");
    try {
      StoreTransaction inner;
      EXPECT_THROW(store().Write("player.bytes", "new"), FileError);
      throw std::runtime_error("failed");
    } catch (const std::runtime_error&) {
    }
  }
  EXPECT_EQ(log.Count("are dropped"), 0);
  Restart();
  EXPECT_EQ(Read({{"st.bytes", ""}, {"player.bytes", ""}}),
            (Files{{"st.bytes", "new"}, {"player.bytes", "old"}}));
}

// As a library that runs out of room would throw: the game goes on, and the saves are kept and written.
TEST_F(StoreTransactions, AFailureOfAnotherKindThanAFilesLeavesNoDestructorAndLosesNothing) {
  Save({{"st.bytes", "1"}, {"r.bytes", "1"}});
  disk->failsAsNoFile = true;
  disk->FailOnly(0);
  {
    StoreTransaction transaction;
    Save({{"st.bytes", "2"}, {"r.bytes", "2"}});
  }
  EXPECT_EQ(log.Count("no room to write"), 1);
  EXPECT_EQ(Read({{"st.bytes", ""}, {"r.bytes", ""}}), (Files{{"st.bytes", "2"}, {"r.bytes", "2"}}));
  disk->failsAsNoFile = false;
  Restart();
  EXPECT_EQ(Read({{"st.bytes", ""}, {"r.bytes", ""}}), (Files{{"st.bytes", "2"}, {"r.bytes", "2"}}));
}

// A name that no copy can be written under is refused at once, rather than kept to be written forever.
TEST_F(StoreTransactions, ASaveUnderANameLongerThanTheDiskHoldsIsRefusedAndKeepsNothing) {
  const std::string longName(252, 'a');
  EXPECT_THROW(store().Write(longName, "x"), FileError);
  EXPECT_THAT(NXFileIOPrefs::instance().unwritten(), IsEmpty());
  Save({{"st.bytes", "1"}});
  EXPECT_EQ(Platform::current().dataFolder().Read("st.bytes"), "1");
  EXPECT_NO_THROW(store().Write(std::string(251, 'a'), "x"));
}

// The held file keeps what could not be read; the rest of the exchange would not be whole without it.
TEST_F(StoreTransactions, AHeldFileKeepsEveryOtherSaveOfItsTransactionFromTheDisk) {
  Save({{"st.bytes", "old"}, {"player.bytes", "old"}});
  NXFileIOPrefs::instance().Hold("player.bytes", "unreadable");
  log.lines.clear();
  {
    StoreTransaction transaction;
    store().Write("st.bytes", "new");
    EXPECT_THROW(store().Write("player.bytes", "new"), FileError);
  }
  EXPECT_EQ(log.Count("The saves of st.bytes are dropped, since they belong with that of player.bytes"), 1);
  EXPECT_EQ(store().Read("st.bytes"), "old");
  // With nothing else in it there is nothing to drop, and the hold has said why it is not written.
  log.lines.clear();
  {
    StoreTransaction transaction;
    EXPECT_THROW(store().Write("player.bytes", "new"), FileError);
  }
  EXPECT_EQ(log.Count("are dropped"), 0);
  Restart();
  EXPECT_EQ(Read({{"st.bytes", ""}, {"player.bytes", ""}}),
            (Files{{"st.bytes", "old"}, {"player.bytes", "old"}}));
}

// Its saves are in part on the disk: a later save of any file goes into the journal with them, so the journal
// that a later start finishes holds the latest of each.
TEST_F(StoreTransactions, AJournalLeftUnfinishedIsNeverFinishedOverLaterSaves) {
  Save({{"player.bytes", "1"}, {"r.bytes", "1"}, {"st.bytes", "1"}});
  DataFolder& data = Platform::current().dataFolder();
  disk->unreplaceable = {data.PathOf("player.bytes"),
                         Platform::current().preferences().PathOf("player.bytes")};
  {
    StoreTransaction transaction;
    Save({{"player.bytes", "2"}, {"r.bytes", "2"}, {"st.bytes", "2"}});
  }
  ASSERT_TRUE(std::filesystem::exists(JournalOf(*this)));
  // The file that cannot be written keeps none of the others from the disk.
  EXPECT_EQ(data.Read("r.bytes"), "2");
  EXPECT_EQ(data.Read("st.bytes"), "2");
  EXPECT_EQ(Read({{"player.bytes", ""}, {"r.bytes", ""}}), (Files{{"player.bytes", "2"}, {"r.bytes", "2"}}));

  // Kept, with the others, while one of them cannot be written.
  EXPECT_FALSE(ProtoIO::SaveToFile("r.bytes", ProtoModels::Match3Stages{.passedStages = 3}));
  const std::string three =
      ProtoIO::SerializeToByteArray(ProtoModels::Match3Stages{.passedStages = 3}).value();
  EXPECT_EQ(data.Read("r.bytes"), three);
  // The game dies.
  disk->FailFrom(0);
  Stop();
  disk->Heal();
  disk->unreplaceable.clear();
  Start();
  EXPECT_EQ(Read({{"player.bytes", ""}, {"r.bytes", ""}}),
            (Files{{"player.bytes", "2"}, {"r.bytes", three}}));
}

// It holds what the files hold, and a later save is written over them.
class JournalNotRemoved : public testing::TestWithParam<int>, public HeadlessGame {};

TEST_P(JournalNotRemoved, IsNeverFinishedOverLaterSaves) {
  Save({{"r.bytes", "1"}, {"st.bytes", "1"}});
  // The journal's write and its rename, then four for each file, then its removal.
  disk->FailOnly(10);
  {
    StoreTransaction transaction;
    Save({{"r.bytes", "2"}, {"st.bytes", "2"}});
  }
  ASSERT_TRUE(disk->hasFailed());
  ASSERT_TRUE(std::filesystem::exists(JournalOf(*this)));
  // Dies at any step of the later save.
  disk->FailFrom(GetParam());
  try {
    Save({{"r.bytes", "3"}});
  } catch (const FileError&) {
  }
  const bool hasDied = disk->hasFailed();
  Stop();
  disk->Heal();
  Start();
  EXPECT_EQ(Read({{"r.bytes", ""}, {"st.bytes", ""}}),
            (Files{{"r.bytes", hasDied && GetParam() < 2 ? "2" : "3"}, {"st.bytes", "2"}}));
}

INSTANTIATE_TEST_SUITE_P(, JournalNotRemoved, testing::Range(0, 8));

// Nothing of it reached the disk, and the reads go on seeing all of it until it does, as a whole.
TEST_F(StoreTransactions, ACommitThatFailedIsWrittenWholeWithTheNextSave) {
  Save({{"r.bytes", "1"}, {"st.bytes", "1"}});
  disk->FailFrom(0);
  {
    StoreTransaction transaction;
    Save({{"r.bytes", "2"}, {"st.bytes", "2"}});
  }
  EXPECT_EQ(Read({{"r.bytes", ""}, {"st.bytes", ""}}), (Files{{"r.bytes", "2"}, {"st.bytes", "2"}}));
  EXPECT_THAT(NXFileIOPrefs::instance().unwritten(), testing::SizeIs(2));
  EXPECT_FALSE(NXFileIOPrefs::instance().isOnTheDisk("r.bytes"));
  disk->Heal();
  Save({{"player.bytes", "3"}});
  EXPECT_THAT(NXFileIOPrefs::instance().unwritten(), IsEmpty());
  EXPECT_TRUE(NXFileIOPrefs::instance().isOnTheDisk("r.bytes"));
  disk->FailFrom(0);
  Stop();
  disk->Heal();
  Start();
  EXPECT_EQ(Read({{"r.bytes", ""}, {"st.bytes", ""}, {"player.bytes", ""}}),
            (Files{{"r.bytes", "2"}, {"st.bytes", "2"}, {"player.bytes", "3"}}));
}

// The cloud's copy holds several files of up to the largest file each.
TEST_F(StoreTransactions, ATransactionLargerThanAnyFileIsWrittenWhole) {
  Files before, after;
  for (const char* name : {"player.bytes", "st.bytes", "r.bytes"}) {
    before.emplace_back(name, std::string(NXFileIO::largestFile, 'a'));
    after.emplace_back(name, std::string(NXFileIO::largestFile, 'b'));
  }
  // Dies once the journal is in place, as the first file is replaced.
  DiesInTransaction(*this, {"large", before, after}, 2);
  EXPECT_TRUE(std::filesystem::exists(JournalOf(*this)));
  Start();
  EXPECT_EQ(Read(after), after);
}

// It may hold saves cut short, so nothing is written until it is read; then it is finished.
TEST_F(StoreTransactions, AJournalThatCannotBeReadHoldsEverySaveUntilItIsRead) {
  Save({{"st.bytes", "1"}, {"r.bytes", "1"}});
  disk->unreplaceable = {Platform::current().dataFolder().PathOf("r.bytes"),
                         Platform::current().preferences().PathOf("r.bytes")};
  {
    StoreTransaction transaction;
    Save({{"st.bytes", "2"}, {"r.bytes", "2"}});
  }
  disk->FailFrom(0);
  Stop();
  disk->Heal();
  disk->unreplaceable.clear();
  disk->unreadable = {JournalOf(*this)};
  Start();
  {
    // A transaction then saves nothing, and says so.
    StoreTransaction transaction;
    EXPECT_FALSE(ProtoIO::SaveToFile("player.bytes", ProtoModels::PlayerModel{}));
    EXPECT_FALSE(transaction.End());
  }
  EXPECT_EQ(log.Count("nothing is saved until it is"), 1);
  disk->unreadable.clear();
  EXPECT_TRUE(ProtoIO::SaveToFile("player.bytes", ProtoModels::PlayerModel{}));
  Restart();
  EXPECT_EQ(Read({{"st.bytes", ""}, {"r.bytes", ""}}), (Files{{"st.bytes", "2"}, {"r.bytes", "2"}}));
  EXPECT_TRUE(store().FileExists("player.bytes"));
}

// Until it is read the disk may hold its exchange in part, so no owner takes its file from the disk, and none
// writes what it went on with over what the journal finishes once it can be read.
TEST(UnreadJournal, IsFinishedBeforeAnyOwnerReadsItsFileAndNoOwnerWritesOverIt) {
  // The file of a stage won that cannot be written, so that the journal stays with the other in place.
  for (const char* unwritten : {"player.bytes", "st.bytes"}) {
    SCOPED_TRACE(unwritten);
    HeadlessGame game;
    const auto wallet = []() -> WalletManager& { return NXPlayerSettings::instance().walletManager; };
    const auto stages = [] { return NXMatch3::Match3StagesDB::instance(); };
    const int64_t coins = wallet().CurrencyCount(CurrencyType::coins);
    game.disk->unreplaceable = {Platform::current().dataFolder().PathOf(unwritten),
                                Platform::current().preferences().PathOf(unwritten)};
    {
      StoreTransaction transaction;
      wallet().AddCurrency(CurrencyType::coins, 72);
      stages()->SetStagesPassed(1);
    }
    EXPECT_TRUE(std::filesystem::exists(JournalOf(game)));
    game.disk->FailFrom(0);
    game.Stop();
    game.disk->Heal();
    game.disk->unreplaceable.clear();
    game.disk->unreadable = {JournalOf(game)};
    game.Start();
    // Neither the stage without its coins nor the coins without their stage.
    EXPECT_EQ(wallet().CurrencyCount(CurrencyType::coins) == coins, stages()->passedStages() == 0);
    game.disk->unreadable.clear();
    // Each owner saves what it holds.
    wallet().AddCurrency(CurrencyType::coins, 1);
    stages()->SaveModel();
    game.Restart();
    EXPECT_EQ(wallet().CurrencyCount(CurrencyType::coins), coins + 72);
    EXPECT_EQ(stages()->passedStages(), 1);
  }
}

}  // namespace
}  // namespace rivetta
