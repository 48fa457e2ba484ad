/*
 * Damages the stored copies of a save and checks what loading it does: damaged bytes are moved
 * aside under a dated name, one warning says so, and the game goes on with the other copy or
 * without the file. The two copies are a preference and a file in the data folder. The
 * parameterized tests load through the file's owner: the fixture writes sound copies and stops the
 * game, the test damages them, starts the game and triggers the load. The plain tests call ProtoIO
 * on st.bytes directly, for failing renames, taken names and the size limit.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "match3/model/level/Match3StagesDB.h"
#include "meta/inventory/InventoryDB.h"
#include "meta/inventory/PlayerInventory.h"
#include "meta/rating/RateCallerSettings.h"
#include "rooms/state/RoomsBackend.h"
#include "services/analytics/AWSFirehoseAnalytics.h"
#include "services/analytics/AnalyticsSession.h"
#include "services/backend/NXRequestFileCache.h"
#include "services/backend/NXServerRequestsBackend.h"
#include "services/storage/NXPlayerSettings.h"
#include "services/storage/ProtoIO.h"
#include "services/sync/NXFileIOCloudSync.h"
#include "support/HeadlessGame.h"
#include "support/HostileAnswers.h"

namespace rivetta {
namespace {

using namespace std::chrono_literals;
using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

// Every file that the store keeps, and what makes its owner load it.
struct StoredFile {
  // Names both copies on the disk and, with its dots removed, the test.
  const char* name;
  // Called once the game runs; touching the owner is what makes it read its file.
  std::function<void(HeadlessGame&)> load;
  GameSetup setup = {};

  // Without this, GoogleTest would print a failing parameter as raw bytes.
  friend void PrintTo(const StoredFile& file, std::ostream* out) { *out << file.name; }
};

// The load functions drop what they get, as only the reading counts. snapshotSync.bytes and
// cloudSyncInfo.bytes have the same owner and differ in the configuration it starts with.
const StoredFile storedFiles[] = {
    {"player.bytes", [](auto&) { NXPlayerSettings::instance(); }},
    {"st.bytes", [](auto&) { NXMatch3::Match3StagesDB::instance(); }},
    {"r.bytes", [](auto&) { RoomsBackend::instance(); }},
    {"inventory.bytes", [](auto&) { InventoryDB::instance()->model(); }},
    {"playerInventory.bytes", [](auto&) { PlayerInventory::instance(); }},
    {"internalRB.byte", [](auto&) { RateCallerSettings::instance(); }},
    {"analytics.bytes",
     [](HeadlessGame& game) { game.AddRoot("Analytics").AddComponent<AWSFirehoseAnalytics>().model(); }},
    {"ans.bytes", [](auto&) { AnalyticsSession::instance(); }},
    {"requestFileCache.bytes", [](auto&) { NXRequestFileCache::instance(); }},
    {"backendStorage.bytes", [](auto&) { NXServerRequestsBackend::instance(); }},
    {"snapshotSync.bytes", [](auto&) { NXFileIOCloudSync::instance(); }},
    {"cloudSyncInfo.bytes",
     [](auto&) { NXFileIOCloudSync::instance(); },
     {.overlays = {{"Config", R"({"cloudSyncType": "NXCloudSync"})"}}}},
};

// Neither copy holds a record of any kind: one is not a preference at all, the other a field cut short.
const std::string damagedPreference = "\x93\x07 not a preference";
const std::string damagedFile = "\x48";

// The file of that many bytes, all of it but its opening a hole that takes no room on the disk.
void WriteSparse(FileSystem& disk, const std::filesystem::path& path, std::string_view opening,
                 std::uintmax_t size) {
  // The opening goes first, since the resize only extends what is there, with bytes that read as
  // zero.
  disk.Write(path, opening);
  std::filesystem::resize_file(path, size);
}

// Far more than the game saves, and read whole in the blink of an eye.
constexpr std::uintmax_t hugeCopy = 64 << 20;

// Each test begins with a stopped game and a sound, empty record in both copies, so a copy that it
// leaves alone still loads. The owners read their files after the next Start, as the test left
// them.
class DamagedSave : public testing::TestWithParam<StoredFile> {
 protected:
  DamagedSave() {
    // An empty record of any kind, in both copies.
    NXFileIO::instance().Write(file(), "");
    game.Stop();
  }

  std::string file() const { return GetParam().name; }
  // A preference is a file too, in a subfolder of the data folder, so both copies can be damaged
  // and inspected by path.
  std::filesystem::path preferenceCopy() const { return game.dataFolder / "preferences" / file(); }
  std::filesystem::path fileCopy() const { return game.dataFolder / file(); }
  // A copy is kept next to where it stood: st.bytes becomes, for instance,
  // st.bytes.damaged-2025-06-01-140000.
  static std::string Aside(const std::filesystem::path& copy, const char* when) {
    return copy.string() + ".damaged-" + when;
  }

  // Damages the copies as asked and lets the owner load its file, once.
  void StartWith(const std::optional<std::string>& preference, const std::optional<std::string>& file) {
    // Written through the disk rather than NXFileIO, which would encode the preference and write
    // both copies. Passing nullopt leaves a copy as it stands.
    if (preference) game.disk->Write(preferenceCopy(), *preference);
    if (file) game.disk->Write(fileCopy(), *file);
    // Warnings from before this start must not count as the load's own.
    game.log.warnings.clear();
    game.Start();
    GetParam().load(game);
  }

  HeadlessGame game{GetParam().setup};
};

TEST_P(DamagedSave, IsKeptAsideUnderANameOfItsOwnAndSaidSoOnceBeforeTheGameGoesOnWithoutIt) {
  struct Damage {
    std::chrono::hours later;
    const char* when;
  };
  // Noon UTC at two hours east; a second damage the next day, and a third within the same second.
  const Damage damages[] = {
      {0h, "2025-06-01-140000"}, {24h, "2025-06-02-140000"}, {0h, "2025-06-02-140000-2"}};
  // The clock stands still between the second and the third damage, so the name of that second is
  // taken and the third gets -2.
  for (const auto& [later, when] : damages) {
    SCOPED_TRACE(when);
    game.clock->Advance(later);
    StartWith(damagedPreference, damagedFile);
    EXPECT_EQ(ContentsOf(Aside(preferenceCopy(), when)), damagedPreference);
    EXPECT_EQ(ContentsOf(Aside(fileCopy(), when)), damagedFile);
    // ElementsAre with a single matcher also demands that there is just one warning. The reason in
    // the brackets is left unchecked; only the text before and after it is compared.
    EXPECT_THAT(game.log.warnings,
                ElementsAre(AllOf(
                    HasSubstr("PROBLEM WITH LOADING " + file() + " " + preferenceCopy().string() +
                              " is damaged, and " + fileCopy().string() + " holds no record of its kind ("),
                    EndsWith("): its bytes are kept in " + Aside(preferenceCopy(), when) + " and " +
                             Aside(fileCopy(), when) + ", and the game goes on without it"))));
    game.Stop();
  }
  // The first day's copy has survived the two later damages.
  EXPECT_EQ(ContentsOf(Aside(fileCopy(), "2025-06-01-140000")), damagedFile);

  // What was kept aside is not looked at again.
  StartWith(std::nullopt, std::nullopt);
  EXPECT_THAT(game.log.warnings, IsEmpty());
}

TEST_P(DamagedSave, IsKeptAsideWhenItsOnlyCopyIsDamaged) {
  // Leaves the file as the only copy, so the warning names one path instead of two.
  std::filesystem::remove(preferenceCopy());
  StartWith(std::nullopt, damagedFile);
  EXPECT_EQ(ContentsOf(Aside(fileCopy(), "2025-06-01-140000")), damagedFile);
  EXPECT_THAT(
      game.log.warnings,
      ElementsAre(AllOf(HasSubstr("PROBLEM WITH LOADING " + file() + " " + fileCopy().string()),
                        EndsWith("): its bytes are kept in " + Aside(fileCopy(), "2025-06-01-140000") +
                                 ", and the game goes on without it"))));
}

TEST_P(DamagedSave, SaysWhichCopyIsReadWhenTheOtherIsDamaged) {
  // The file copy still holds the fixture's empty record, which counts as a valid save and not as
  // a missing one.
  StartWith(damagedPreference, std::nullopt);
  EXPECT_THAT(game.log.warnings,
              ElementsAre("PROBLEM WITH LOADING " + file() + " " + preferenceCopy().string() +
                          " is damaged; the copy in " + fileCopy().string() + " is read instead"));
  // Damaged bytes are not kept aside when the other copy can stand in for them; the warning alone
  // tells of them.
  EXPECT_FALSE(ContentsOf(Aside(preferenceCopy(), "2025-06-01-140000")));
}

TEST_P(DamagedSave, IsKeptAsideUnreadWhenLargerThanAnyFileTheGameSaves) {
  WriteSparse(*game.disk, preferenceCopy(), "", hugeCopy);
  // This copy opens as one long field to skip, the shape that loads as a valid record at the
  // largest allowed size in the last test. So its size alone must condemn it.
  WriteSparse(*game.disk, fileCopy(), OpeningOfSkippedField(hugeCopy), hugeCopy);
  game.log.warnings.clear();
  game.Start();
  // Taken after Start, so that only the load is measured.
  const std::uint64_t bytesRead = BytesReadSoFar();
  GetParam().load(game);
  // The two copies together hold 128 MiB; reading even one of them whole would break this bound.
  EXPECT_LT(BytesReadSoFar() - bytesRead, NXFileIO::largestFile);

  const std::string oversized = " holds more than 2 MiB, more than any file that the game saves";
  EXPECT_THAT(game.log.warnings,
              ElementsAre("PROBLEM WITH LOADING " + file() + " " + preferenceCopy().string() + oversized +
                          ", and " + fileCopy().string() + oversized + ": its bytes are kept in " +
                          Aside(preferenceCopy(), "2025-06-01-140000") + " and " +
                          Aside(fileCopy(), "2025-06-01-140000") + ", and the game goes on without it"));
  // Kept at its full length, not cut to the part that a read may take.
  EXPECT_EQ(std::filesystem::file_size(Aside(fileCopy(), "2025-06-01-140000")), hugeCopy);
}

TEST_P(DamagedSave, IsKeptAsideUnfollowedAndUnopenedWhenSomethingElseStandsInItsPlace) {
  const std::filesystem::path elsewhere = game.dataFolder / "elsewhere";
  // The target of the second link. Its bytes are compared after each round, to show that the link
  // was moved and what it leads to was left alone.
  FileSystem{}.Write(elsewhere, damagedFile);
  using enum std::filesystem::file_type;
  // The warning describes the thing in the words of what; put creates it at a copy's path; type is
  // what must be found again under the kept name.
  struct Thing {
    std::string what;
    std::function<void(const std::filesystem::path&)> put;
    std::filesystem::file_type type;
  };
  // The folder is not empty, so it cannot be removed like a plain file. Opening a named pipe for
  // reading normally waits for a writer, so a load that opened it would hang.
  const Thing things[] = {
      {"a link to nowhere", [](const auto& copy) { std::filesystem::create_symlink("nowhere", copy); },
       symlink},
      {"a link to " + elsewhere.string(),
       [&](const auto& copy) { std::filesystem::create_symlink(elsewhere, copy); }, symlink},
      {"a folder", [](const auto& copy) { std::filesystem::create_directories(copy / "inside"); }, directory},
      {"a named pipe", [](const auto& copy) { ASSERT_EQ(mkfifo(copy.c_str(), 0644), 0); }, fifo},
  };
  for (const auto& [what, put, type] : things) {
    SCOPED_TRACE(what);
    for (const auto& copy : {preferenceCopy(), fileCopy()}) {
      std::filesystem::remove(copy);
      put(copy);
    }
    game.log.warnings.clear();
    game.Start();
    GetParam().load(game);
    const std::string notAFile = " is " + what + ", not a file";
    EXPECT_THAT(game.log.warnings,
                ElementsAre("PROBLEM WITH LOADING " + file() + " " + preferenceCopy().string() + notAFile +
                            ", and " + fileCopy().string() + notAFile + ": its bytes are kept in " +
                            Aside(preferenceCopy(), "2025-06-01-140000") + " and " +
                            Aside(fileCopy(), "2025-06-01-140000") + ", and the game goes on without it"));
    for (const auto& copy : {preferenceCopy(), fileCopy()}) {
      const std::filesystem::path aside = Aside(copy, "2025-06-01-140000");
      // symlink_status looks at the link itself, where status would follow it and find nothing for
      // the link to nowhere.
      EXPECT_EQ(std::filesystem::symlink_status(aside).type(), type);
      // The clock does not move in this test, so the name has to be freed, or the next round would
      // get one ending in -2. remove_all takes a folder with its content and a link without its
      // target.
      std::filesystem::remove_all(aside);
    }
    EXPECT_EQ(ContentsOf(elsewhere), damagedFile);
    game.Stop();
  }
}

// GoogleTest allows only letters, digits and underscores in a parameter's name, so st.bytes runs
// as stbytes.
INSTANTIATE_TEST_SUITE_P(EveryStoredFile, DamagedSave, testing::ValuesIn(storedFiles), [](const auto& info) {
  std::string name = info.param.name;
  std::erase(name, '.');
  return name;
});

TEST(DamagedSaveThatCannotBeKept, IsNeverWrittenOverUntilItIsKept) {
  // The reads of both copies, then the move of one copy or of the other.
  for (const int failing : {2, 3}) {
    SCOPED_TRACE(failing);
    HeadlessGame game;
    const auto preferenceCopy = game.dataFolder / "preferences/st.bytes";
    const auto fileCopy = game.dataFolder / "st.bytes";
    game.disk->Write(preferenceCopy, damagedPreference);
    game.disk->Write(fileCopy, damagedFile);
    // Operations count from 0: 0 and 1 are the reads, 2 moves the preference and 3 the file. Only
    // the chosen one fails, so the disk works again right after it.
    game.disk->FailOnly(failing);
    EXPECT_EQ(ProtoIO::LoadFromFile<ProtoModels::Match3Stages>("st.bytes"), std::nullopt);
    EXPECT_TRUE(game.disk->hasFailed());
    // Refused although the disk works again, because the copy that could not be moved would be
    // written over.
    EXPECT_FALSE(ProtoIO::SaveToFile("st.bytes", ProtoModels::Match3Stages{.passedStages = 1}));
    EXPECT_EQ(game.log.Count(" cannot be kept aside (the rename was made to fail), so the game goes on "
                             "without it and writes nothing over it"),
              1);
    EXPECT_EQ(ContentsOf(failing == 2 ? preferenceCopy : fileCopy),
              failing == 2 ? damagedPreference : damagedFile);

    // A later load keeps what is left, and the file is written again.
    EXPECT_EQ(ProtoIO::LoadFromFile<ProtoModels::Match3Stages>("st.bytes"), std::nullopt);
    // Neither name ends in -2: a copy that was moved by the first load is not moved a second time.
    EXPECT_EQ(ContentsOf(preferenceCopy.string() + ".damaged-2025-06-01-140000"), damagedPreference);
    EXPECT_EQ(ContentsOf(fileCopy.string() + ".damaged-2025-06-01-140000"), damagedFile);
    EXPECT_TRUE(ProtoIO::SaveToFile("st.bytes", ProtoModels::Match3Stages{.passedStages = 1}));
  }
}

TEST(DamagedSaveBesideAFolder, TakesTheNextNameThatNothingHas) {
  HeadlessGame game;
  const std::string copies[] = {game.dataFolder / "preferences/st.bytes", game.dataFolder / "st.bytes"};
  for (const std::string& copy : copies) {
    game.disk->Write(copy, damagedFile);
    // The name that the damaged copy would get first now belongs to a folder, which must stay as
    // it is while the copy takes the name ending in -2.
    std::filesystem::create_directory(copy + ".damaged-2025-06-01-140000");
  }
  EXPECT_EQ(ProtoIO::LoadFromFile<ProtoModels::Match3Stages>("st.bytes"), std::nullopt);
  for (const std::string& copy : copies) {
    EXPECT_TRUE(std::filesystem::is_directory(copy + ".damaged-2025-06-01-140000"));
    EXPECT_EQ(ContentsOf(copy + ".damaged-2025-06-01-140000-2"), damagedFile);
  }
  EXPECT_TRUE(ProtoIO::SaveToFile("st.bytes", ProtoModels::Match3Stages{.passedStages = 1}));
}

TEST(DamagedSaveBesideAGoodCopy, KeepsAsideWhatIsNoFileAndReadsTheOtherCopy) {
  HeadlessGame game;
  const auto preferenceCopy = game.dataFolder / "preferences/st.bytes";
  const auto fileCopy = game.dataFolder / "st.bytes";
  // A folder here would block later writes of the preference, so it is moved aside even though the
  // other copy is good, unlike damaged bytes in the same place.
  std::filesystem::create_directory(preferenceCopy);
  game.disk->Write(fileCopy, ProtoSerializer::Serialize(ProtoModels::Match3Stages{.passedStages = 7}));
  EXPECT_EQ(ProtoIO::LoadFromFile<ProtoModels::Match3Stages>("st.bytes"),
            ProtoModels::Match3Stages{.passedStages = 7});
  EXPECT_THAT(game.log.warnings, ElementsAre("PROBLEM WITH LOADING st.bytes " + preferenceCopy.string() +
                                             " is a folder, not a file; the copy in " + fileCopy.string() +
                                             " is read instead, and what stood there is kept in " +
                                             preferenceCopy.string() + ".damaged-2025-06-01-140000"));
  EXPECT_TRUE(ProtoIO::SaveToFile("st.bytes", ProtoModels::Match3Stages{.passedStages = 8}));
  // There are contents only if a file stands here again, so the save did write the preference
  // where the folder was.
  EXPECT_TRUE(ContentsOf(preferenceCopy));
  EXPECT_THAT(game.log.warnings, testing::SizeIs(1));
}

// Either copy may be as large as the largest file that the game saves, and not a byte larger: past that it is
// damage, and a good copy of the other kind is read instead.
TEST(DamagedSaveOfTheLargestSize, IsALoadedSaveAndOneByteMoreIsDamage) {
  using ProtoModels::Match3Stages;
  // The opening announces a field that fills the given size, and the resize pads it with zero
  // bytes. The reader skips that field, so the record loads as an empty Match3Stages.
  const auto recordOf = [](std::size_t size) {
    std::string bytes = OpeningOfSkippedField(size);
    bytes.resize(size);
    return bytes;
  };
  const std::string largest = recordOf(NXFileIO::largestFile);
  const std::string over = recordOf(NXFileIO::largestFile + 1);
  const std::string small = ProtoSerializer::Serialize(Match3Stages{.passedStages = 7});
  const std::string kept =
      " holds more than 2 MiB, more than any file that the game saves: its bytes are kept in";
  // A nullopt copy is not written at all, and a nullopt loaded means that no record is found. In
  // the last case the good preference answers first, so the oversized file goes unmentioned.
  const struct {
    std::optional<std::string> preference, file;
    std::optional<Match3Stages> loaded;
    std::string warning;  // a part of the one warning; empty for none
  } cases[] = {
      {largest, largest, Match3Stages{}, ""},
      {std::nullopt, largest, Match3Stages{}, ""},
      {over, std::nullopt, std::nullopt, "/data/preferences/st.bytes" + kept},
      {std::nullopt, over, std::nullopt, "/data/st.bytes" + kept},
      {over, over, std::nullopt, "/data/st.bytes" + kept},
      {over, small, Match3Stages{.passedStages = 7},
       "/data/preferences/st.bytes holds more than 2 MiB, more than any file that the game saves; the copy "
       "in"},
      {small, over, Match3Stages{.passedStages = 7}, ""},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    const auto& [preference, file, loaded, warning] = cases[i];
    HeadlessGame game;
    // The limit counts decoded bytes, not Base64 text. With the 2 MiB that the warning names,
    // 2097152 bytes and one byte more both take 699051 groups of four, or 2796204 characters, and
    // differ only in the padding, so the length of the text cannot tell them apart.
    if (preference) Platform::current().preferences().SetString("st.bytes", ToBase64(*preference));
    if (file) game.disk->Write(game.dataFolder / "st.bytes", *file);
    EXPECT_EQ(ProtoIO::LoadFromFile<Match3Stages>("st.bytes"), loaded);
    if (warning.empty()) {
      EXPECT_THAT(game.log.warnings, IsEmpty());
    } else {
      EXPECT_THAT(game.log.warnings, ElementsAre(HasSubstr(warning)));
    }
  }
}

}  // namespace
}  // namespace rivetta
