#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <string>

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
  const char* name;
  std::function<void(HeadlessGame&)> load;
  GameSetup setup = {};

  friend void PrintTo(const StoredFile& file, std::ostream* out) { *out << file.name; }
};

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

class DamagedSave : public testing::TestWithParam<StoredFile> {
 protected:
  DamagedSave() {
    // An empty record of any kind, in both copies.
    NXFileIO::instance().Write(file(), "");
    game.Stop();
  }

  std::string file() const { return GetParam().name; }
  std::filesystem::path preferenceCopy() const { return game.dataFolder / "preferences" / file(); }
  std::filesystem::path fileCopy() const { return game.dataFolder / file(); }
  static std::string Aside(const std::filesystem::path& copy, const char* when) {
    return copy.string() + ".damaged-" + when;
  }

  // Damages the copies as asked and lets the owner load its file, once.
  void StartWith(const std::optional<std::string>& preference, const std::optional<std::string>& file) {
    if (preference) game.disk->Write(preferenceCopy(), *preference);
    if (file) game.disk->Write(fileCopy(), *file);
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
  for (const auto& [later, when] : damages) {
    SCOPED_TRACE(when);
    game.clock->Advance(later);
    StartWith(damagedPreference, damagedFile);
    EXPECT_EQ(ContentsOf(Aside(preferenceCopy(), when)), damagedPreference);
    EXPECT_EQ(ContentsOf(Aside(fileCopy(), when)), damagedFile);
    EXPECT_THAT(game.log.warnings,
                ElementsAre(AllOf(
                    HasSubstr("PROBLEM WITH LOADING " + file() + " " + preferenceCopy().string() +
                              " is damaged, and " + fileCopy().string() + " holds no record of its kind ("),
                    EndsWith("): its bytes are kept in " + Aside(preferenceCopy(), when) + " and " +
                             Aside(fileCopy(), when) + ", and the game goes on without it"))));
    game.Stop();
  }
  EXPECT_EQ(ContentsOf(Aside(fileCopy(), "2025-06-01-140000")), damagedFile);

  // What was kept aside is not looked at again.
  StartWith(std::nullopt, std::nullopt);
  EXPECT_THAT(game.log.warnings, IsEmpty());
}

TEST_P(DamagedSave, IsKeptAsideWhenItsOnlyCopyIsDamaged) {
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
  StartWith(damagedPreference, std::nullopt);
  EXPECT_THAT(game.log.warnings,
              ElementsAre("PROBLEM WITH LOADING " + file() + " " + preferenceCopy().string() +
                          " is damaged; the copy in " + fileCopy().string() + " is read instead"));
  EXPECT_FALSE(ContentsOf(Aside(preferenceCopy(), "2025-06-01-140000")));
}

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
    game.disk->FailOnly(failing);
    EXPECT_EQ(ProtoIO::LoadFromFile<ProtoModels::Match3Stages>("st.bytes"), std::nullopt);
    EXPECT_TRUE(game.disk->hasFailed());
    EXPECT_FALSE(ProtoIO::SaveToFile("st.bytes", ProtoModels::Match3Stages{.passedStages = 1}));
    EXPECT_EQ(game.log.Count(" cannot be kept aside (the rename was made to fail), so the game goes on "
                             "without it and writes nothing over it"),
              1);
    EXPECT_EQ(ContentsOf(failing == 2 ? preferenceCopy : fileCopy),
              failing == 2 ? damagedPreference : damagedFile);

    // A later load keeps what is left, and the file is written again.
    EXPECT_EQ(ProtoIO::LoadFromFile<ProtoModels::Match3Stages>("st.bytes"), std::nullopt);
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
    std::filesystem::create_directory(copy + ".damaged-2025-06-01-140000");
  }
  EXPECT_EQ(ProtoIO::LoadFromFile<ProtoModels::Match3Stages>("st.bytes"), std::nullopt);
  for (const std::string& copy : copies) {
    EXPECT_TRUE(std::filesystem::is_directory(copy + ".damaged-2025-06-01-140000"));
    EXPECT_EQ(ContentsOf(copy + ".damaged-2025-06-01-140000-2"), damagedFile);
  }
  EXPECT_TRUE(ProtoIO::SaveToFile("st.bytes", ProtoModels::Match3Stages{.passedStages = 1}));
}

}  // namespace
}  // namespace rivetta
