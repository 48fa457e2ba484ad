/*
 * Checks the store beneath the game's saves, from single writes to failing disks and journals. A
 * write goes to a preference, as text, and to a file in the data folder; reads prefer the
 * preference and fall back on the file. The tests break one copy or the whole disk, then compare
 * what is read back with what lies on the disk and with the log, where a lasting failure is
 * reported once. The later ones go through the owners of saves, a transaction, and the reload of
 * owners after a resolved conflict.
 */
#include <gmock/gmock.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <utility>

#include "app/bus/NXNotificationCenter.h"
#include "app/runtime/NXUID.h"
#include "match3/model/level/Match3StagesDB.h"
#include "messages/save/Match3Stages.h"
#include "services/bundles/files/BundleCache.h"
#include "services/storage/FileIOChanges.h"
#include "services/storage/NXPlayerSettings.h"
#include "services/storage/ProtoIO.h"
#include "services/storage/SaveJournal.h"
#include "services/storage/StoreTransaction.h"
#include "services/sync/SnapshotFiles.h"
#include "services/sync/WatchedFileIO.h"
#include "support/HeadlessGame.h"

namespace rivetta {
namespace {

using namespace std::string_literals;
using ProtoModels::Match3Stages;

// Being a HeadlessGame itself, the fixture gives its tests direct use of disk, log and dataFolder.
// Bases are built before members, so the references below come from a game that exists. The test
// that restarts the game asks for NXFileIO::instance() again.
class FileStore : public testing::Test, public HeadlessGame {
 protected:
  NXFileIO& files = NXFileIO::instance();
  Preferences& preferences = Platform::current().preferences();
  DataFolder& data = Platform::current().dataFolder();
};

TEST_F(FileStore, WritesTwoCopiesAndPrefersThePreference) {
  files.Write("a.bytes", "\0\xff"s);
  EXPECT_EQ(data.Read("a.bytes"), "\0\xff"s);
  // ReadText returns the preference's text as it is, here the two bytes in Base64, which Read
  // decodes.
  EXPECT_EQ(files.ReadText("a.bytes"), "AP8=");

  data.Replace("a.bytes", "other");
  EXPECT_EQ(files.Read("a.bytes"), "\0\xff"s);
  preferences.DeleteKey("a.bytes");
  EXPECT_TRUE(files.FileExists("a.bytes"));
  EXPECT_EQ(files.Read("a.bytes"), "other");
}

TEST_F(FileStore, WritesTheOtherCopyWhenOneCannotBeWrittenAndSaysSoOnce) {
  for (const auto& blocked : {preferences.PathOf("player.bytes"), data.PathOf("player.bytes")}) {
    SCOPED_TRACE(blocked);
    log.lines.clear();
    // Blocked, blocked, open, blocked: the open write ends the first run of failures, so the next
    // failure is reported again.
    const std::pair<const char*, bool> writes[] = {
        {"first", true}, {"second", true}, {"both", false}, {"third", true}};
    for (const auto& [content, isBlocked] : writes) {
      disk->unreplaceable.erase(blocked);
      if (isBlocked) disk->unreplaceable.insert(blocked);
      files.Write("player.bytes", content);
      // While the preference is blocked, its older content must not win: at "third" the disk would
      // still offer "both".
      EXPECT_EQ(files.Read("player.bytes"), content);
      EXPECT_THAT(Drafts(), testing::IsEmpty());
    }
    // Once for the first two, and again once the copy has been written since.
    EXPECT_EQ(log.Count(blocked.string() + " is not saved: cannot replace " + blocked.string() +
                        ": Permission denied"),
              2);
    disk->unreplaceable.clear();
  }
}

TEST_F(FileStore, SaysOnceForEachCopyThatAFullDiskLeavesUnsaved) {
  const Match3Stages progress{.passedStages = 3};
  for (int times = 1; times <= 2; ++times) {
    disk->FailFrom(0);
    for (int save = 0; save < 3; ++save) EXPECT_FALSE(ProtoIO::SaveToFile("st.bytes", progress));
    // The log is not cleared between the rounds. Three failed saves add one line for each copy,
    // and the second round adds another only because a save succeeded in between.
    EXPECT_EQ(log.Count("/preferences/st.bytes is not saved: "), times);
    EXPECT_EQ(log.Count("/data/st.bytes is not saved: "), times);
    disk->Heal();
    EXPECT_TRUE(ProtoIO::SaveToFile("st.bytes", progress));
  }
  EXPECT_EQ(ProtoIO::LoadFromFile<Match3Stages>("st.bytes"), progress);
}

TEST_F(FileStore, APreferenceThatCannotBeReadIsNoAnswerWithoutTheFile) {
  files.WriteText("nxuid.txt", "stored");
  disk->unreadable.insert(preferences.PathOf("nxuid.txt"));
  EXPECT_EQ(files.ReadText("nxuid.txt"), "stored");

  data.Remove("nxuid.txt");
  EXPECT_THROW(files.ReadText("nxuid.txt"), FileError);
  EXPECT_THROW(files.Read("nxuid.txt"), FileError);
  const auto stored = ContentsOf(preferences.PathOf("nxuid.txt"));
  // The answer stays empty for now; a new identifier would be written over the stored one that
  // merely cannot be read.
  EXPECT_EQ(NXUID::InstallId(), "");
  EXPECT_EQ(ContentsOf(preferences.PathOf("nxuid.txt")), stored);
}

// A copy that holds more than any file that the game saves is damaged, and none of its readers takes more of
// it than that: not the store's own, not the upload of a cloud save, which keeps it aside and sends the file
// afresh, and not the install's identifier, which is made anew.
TEST_F(FileStore, NoReadTakesACopyLargerThanAnyFileTheGameSaves) {
  const auto oversize = [&](const std::filesystem::path& copy) {
    disk->Write(copy, "");
    std::filesystem::resize_file(copy, 64 << 20);
  };
  // Compares the count before and after, so it also catches a read that takes the whole file and
  // only then throws.
  const auto readsLittle = [](const std::function<void()>& read) {
    const std::uint64_t bytesRead = BytesReadSoFar();
    read();
    return BytesReadSoFar() - bytesRead < NXFileIO::largestFile;
  };
  WatchedFileIO upload([](std::string_view) {});
  // The upload comes last because it moves the copies aside, while the two reads need them in
  // place. For the same reason the second round makes the file anew.
  const std::function<void()> reads[] = {
      [&] { EXPECT_THROW(files.Read("st.bytes"), DamagedFileError); },
      [&] { EXPECT_THROW(files.ReadText("st.bytes"), DamagedFileError); },
      [&] { EXPECT_EQ(SnapshotFiles::ReadToSend(upload, "st.bytes"), ""); },
  };
  for (const bool hasPreference : {false, true}) {
    SCOPED_TRACE(hasPreference);
    oversize(data.PathOf("st.bytes"));
    if (hasPreference) oversize(preferences.PathOf("st.bytes"));
    for (const auto& read : reads) EXPECT_TRUE(readsLittle(read));
  }

  oversize(preferences.PathOf("nxuid.txt"));
  oversize(data.PathOf("nxuid.txt"));
  std::string id;
  EXPECT_TRUE(readsLittle([&] { id = NXUID::InstallId(); }));
  EXPECT_EQ(id.size(), 36);
  EXPECT_EQ(files.ReadText("nxuid.txt"), id);
  EXPECT_EQ(data.Read("nxuid.txt"), id);
}

// A link would have every preference, or every cached bundle, written wherever it leads.
TEST_F(FileStore, FollowsNoLinkAtAFolderOfTheDataFolder) {
  for (const char* subfolder : {"preferences", "bundle-cache"}) {
    SCOPED_TRACE(subfolder);
    const std::filesystem::path elsewhere = folder.path / "elsewhere" / subfolder;
    std::filesystem::create_directories(elsewhere);
    // The folder is swapped for a link while the game is stopped, so the next Start is what meets
    // it.
    Stop();
    std::filesystem::remove_all(dataFolder / subfolder);
    std::filesystem::create_symlink(elsewhere, dataFolder / subfolder);
    log.lines.clear();
    Start();
    NXFileIO::instance().Write("a.bytes", "saved");
    BundleCache::Store("Kitchen", Hash128::OfContent("bundle"), "bundle");
    EXPECT_EQ(log.Count("where a folder of the game's belongs: it is kept in"), 1);
    EXPECT_TRUE(std::filesystem::is_empty(elsewhere));
    // Looks at the entry itself, so a link that leads to a folder would not pass for one.
    EXPECT_EQ(std::filesystem::symlink_status(dataFolder / subfolder).type(),
              std::filesystem::file_type::directory);
    Restart();
    EXPECT_EQ(NXFileIO::instance().Read("a.bytes"), "saved");
    // The log still holds the first start's line, so one in total means that the restart found a
    // real folder and had nothing to report.
    EXPECT_EQ(log.Count("where a folder of the game's belongs"), 1);
  }
}

TEST_F(FileStore, TellsAnEmptyFileFromAMissingOne) {
  EXPECT_FALSE(files.FileExists("st.bytes"));
  EXPECT_THROW(files.Read("st.bytes"), FileError);
  EXPECT_EQ(ProtoIO::LoadFromFile<Match3Stages>("st.bytes"), std::nullopt);

  // A record of default values encodes to no bytes at all, so an empty file is a valid save and
  // must load as a record, not as nothing.
  EXPECT_TRUE(ProtoIO::SaveToFile("st.bytes", Match3Stages{}));
  EXPECT_EQ(files.Read("st.bytes"), "");
  EXPECT_EQ(ProtoIO::LoadFromFile<Match3Stages>("st.bytes"), Match3Stages{});
}

TEST_F(FileStore, RefusesANameThatIsNotABareFileNameOrIsTheEnginesOwn) {
  // Stands one level above the data folder, where "../outside" would lead.
  disk->Write(folder.path / "outside", "secret");
  // Nor is what the engine keeps in the folder: the lock, the preferences, a draft.
  for (const std::string& name :
       {"../outside"s, (folder.path / "outside").string(), "preferences/x"s, "..\\x"s, ".."s, "."s, ""s,
        "x\0y"s, ".lock"s, "preferences"s, "st.bytes.tmp"s, "saves.journal"s}) {
    EXPECT_FALSE(files.FileExists(name)) << name;
    EXPECT_THROW(files.Read(name), FileError) << name;
    EXPECT_THROW(files.Write(name, "x"), FileError) << name;
    EXPECT_THROW(files.WriteText(name, "x"), FileError) << name;
  }
  EXPECT_EQ(disk->Read(folder.path / "outside"), "secret");
  EXPECT_THAT(disk->List(dataFolder), testing::ElementsAre(dataFolder / FolderLock::fileName));
}

TEST_F(FileStore, APreferenceThatDoesNotDecodeGivesWayToTheFile) {
  const Match3Stages progress{.passedStages = 12};
  // The first text is not Base64; the second is, but its record is cut short. Both must lead to
  // the file.
  for (const std::string& preference : {"not Base64!"s, ToBase64("\x08")}) {
    log.lines.clear();
    ProtoIO::SaveToFile("st.bytes", progress);
    preferences.SetString("st.bytes", preference);
    EXPECT_EQ(ProtoIO::LoadFromFile<Match3Stages>("st.bytes"), progress);
    EXPECT_EQ(log.Count("PROBLEM WITH LOADING st.bytes "), 1);

    data.Replace("st.bytes", "\x08");
    EXPECT_EQ(ProtoIO::LoadFromFile<Match3Stages>("st.bytes"), std::nullopt);
  }
}

TEST_F(FileStore, ARecordThatCannotBeEncodedLeavesItsFileAlone) {
  Match3Stages progress{.passedStages = 1};
  ProtoIO::SaveToFile("st.bytes", progress);
  // The encoder does not accept the value 99, so the save fails before the file is touched.
  progress.stages.emplace_back().forbittenBoosters.emplace_back(
      decltype(progress.stages[0].forbittenBoosters)::value_type{99});
  EXPECT_FALSE(ProtoIO::SaveToFileCS("st.bytes", progress));
  EXPECT_FALSE(ProtoIO::SaveToFileCS("st.bytes", progress));
  EXPECT_EQ(log.Count("st.bytes is not saved: "), 1);
  // Clone goes through the encoding too and returns nothing, while SerializeToByte64 lets the
  // error out.
  EXPECT_EQ(ProtoIO::Clone(progress), std::nullopt);
  EXPECT_THROW(ProtoIO::SerializeToByte64(progress), ProtoError);
  EXPECT_EQ(ProtoIO::LoadFromFileLocal<Match3Stages>("st.bytes"), Match3Stages{.passedStages = 1});
}

// The stage progress is saved seldom, so a save of it that failed would wait long for the next one.
TEST(FailedSave, IsWrittenAgainOnceTheDiskHealsAndTheLogSaysWhenTheGameClosesWithoutIt) {
  struct Case {
    const char* when;
    bool isHealed;
    // Some other file is saved once the disk has healed.
    bool isAnotherSaved;
  };
  const Case cases[] = {
      {"at the next save of another file", true, true},
      {"when the game closes", true, false},
      {"never, while the disk still fails", false, false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.when);
    HeadlessGame game;
    auto& stages = *NXMatch3::Match3StagesDB::instance();
    auto& wallet = NXPlayerSettings::instance().walletManager;
    // This save reaches the disk, so 3 is what remains when the next one is lost.
    stages.SetStagesPassed(3);
    game.disk->FailFrom(0);
    stages.SetStagesPassed(5);
    wallet.AddCurrency(CurrencyType::coins, 1);
    const std::size_t warnings = game.log.warnings.size();
    EXPECT_GT(warnings, 0);
    for (int save = 0; save < 3; ++save) wallet.AddCurrency(CurrencyType::coins, 1);
    // While it fails, the saves after it say nothing more.
    EXPECT_EQ(game.log.warnings.size(), warnings);
    // Read as saved, not as the disk holds it.
    const auto seen = ProtoIO::LoadFromFile<Match3Stages>("st.bytes");
    EXPECT_TRUE(seen && seen->passedStages == 5);

    if (test.isHealed) game.disk->Heal();
    // Saving the wallet also writes the stages that are still waiting, without a call to their
    // owner.
    if (test.isAnotherSaved) {
      wallet.AddCurrency(CurrencyType::coins, 1);
      // Read from the disk directly, since LoadFromFile answers with the waiting save even while
      // the disk holds the older one.
      const auto onDisk =
          ProtoIO::LoadFromByteStream<Match3Stages>(game.disk->Read(game.dataFolder / "st.bytes"));
      EXPECT_TRUE(onDisk && onDisk->passedStages == 5);
    }
    game.Stop();
    EXPECT_EQ(game.log.Count("The game closes with the saves of player.bytes, st.bytes unwritten"),
              test.isHealed ? 0 : 1);
    game.disk->Heal();
    game.Start();
    EXPECT_EQ(NXMatch3::Match3StagesDB::instance()->passedStages(), test.isHealed ? 5 : 3);
    // A new save has 100 coins. Four were added while the disk failed, and the bool counts as 0 or
    // 1 for the one added after it healed: 105, 104, and 100 when nothing was written.
    EXPECT_EQ(NXPlayerSettings::instance().walletManager.CurrencyCount(CurrencyType::coins),
              test.isHealed ? 100 + 4 + test.isAnotherSaved : 100);
  }
}

// The game dies while it writes the files of a transaction, after their journal is whole: where the log says
// that the game closes with saves unwritten, it says that the next start writes them, as it does.
TEST(FailedSave, WholeInAJournalIsSaidToBeWrittenByTheNextStart) {
  int said = 0;
  // Moves the failure one operation further each time, so that some rounds stop before the journal
  // is whole and others after it.
  for (int dying = 0; dying < 40; ++dying) {
    SCOPED_TRACE(testing::Message() << "dying at operation " << dying);
    HeadlessGame game;
    NXMatch3::Match3StagesDB::instance()->SetStagesPassed(3);
    game.disk->FailFrom(dying);
    {
      const StoreTransaction transaction;
      NXMatch3::Match3StagesDB::instance()->SetStagesPassed(5);
      NXPlayerSettings::instance().walletManager.AddCurrency(CurrencyType::coins, 1);
    }
    const bool isWhole = ContentsOf(game.dataFolder / SaveJournal::fileName).has_value();
    const bool hasDied = game.disk->hasFailed();
    game.Stop();
    // The transaction finished before reaching that operation, so a higher number would not fail
    // it either.
    if (!hasDied) break;
    // Without a whole journal the next start has nothing to write from, so the promise does not
    // apply.
    if (!isWhole) continue;
    said += game.log.Count("unwritten, which its next start writes");
    EXPECT_EQ(game.log.Count("is lost"), 0);
    game.disk->Heal();
    game.Start();
    EXPECT_EQ(NXMatch3::Match3StagesDB::instance()->passedStages(), 5);
    EXPECT_EQ(NXPlayerSettings::instance().walletManager.CurrencyCount(CurrencyType::coins), 101);
  }
  // Keeps the test from passing when no round produced the message at all.
  EXPECT_GT(said, 0);
}

TEST(ProtoIO, ReadsAndWritesBase64) {
  EXPECT_EQ(ProtoIO::SerializeToByte64(Match3Stages{.passedStages = 5}), "CAU=");
  EXPECT_EQ(ProtoIO::LoadFromBase64String<Match3Stages>("CAU="), Match3Stages{.passedStages = 5});
  EXPECT_EQ(ProtoIO::LoadFromBase64String<Match3Stages>(""), Match3Stages{});
  // Text without its padding is refused. The next one is sound Base64, but the record in it is cut
  // short.
  EXPECT_EQ(ProtoIO::LoadFromBase64String<Match3Stages>("CAU"), std::nullopt);
  EXPECT_EQ(ProtoIO::LoadFromBase64String<Match3Stages>("CA=="), std::nullopt);
}

TEST(FileIOChanges, ReloadsEveryOwnerOnceEvenAfterOneFails) {
  struct Owner {
    void Reload() {
      story += letter;
      if (letter == 'b') throw std::runtime_error("broken");
    }
    std::string& story;
    char letter;
  };
  std::string story;
  // Declared before the game, so the owners and the story outlive it and the registrations made
  // below.
  Owner a{story, 'a'}, b{story, 'b'}, c{story, 'c'};
  HeadlessGame game;
  // Registering a again moves it to the end instead of listing it twice, so the order becomes b,
  // c, a. The throw from b must not keep c and a from reloading.
  for (Owner* owner : {&a, &b, &c, &a}) FileIOChanges::instance().OnChange({*owner, &Owner::Reload});

  game.log.ExpectError("broken");
  NXNotificationCenter::instance()->Broadcast("SomethingElse");
  NXNotificationCenter::instance()->Broadcast("MessageConflictResolved");
  EXPECT_EQ(story, "bca");
  EXPECT_EQ(game.log.Count("Reload Models"), 1);
}

}  // namespace
}  // namespace rivetta
