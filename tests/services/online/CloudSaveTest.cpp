#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>
#include <map>

#include "engine/platform/Platform.h"
#include "match3/model/level/Match3StagesDB.h"
#include "messages/backend/ProtoModelExtensions.h"
#include "messages/save/AppRateDAO.h"
#include "messages/save/DecoratingRooms.h"
#include "messages/save/OwnedItemsDAO.h"
#include "messages/save/RoomDecoration.h"
#include "services/backend/NXServerRequestsBackend.h"
#include "services/online/CloudDevice.h"
#include "services/online/TestServer.h"
#include "services/storage/NXPlayerSettings.h"
#include "services/sync/ConflictResolver.h"
#include "services/sync/NXCloudSyncFileIOSync.h"
#include "services/sync/NXSnapshotCloudSync.h"
#include "services/sync/SnapshotFiles.h"
#include "support/HostileAnswers.h"

namespace rivetta {
namespace {

using namespace std::chrono_literals;
using ProtoModels::CloudSyncData;
using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A snapshot that is far ahead of any device, with one more file, or as many copies of it as asked. That
// file may take the place of the stage progress.
std::string WinningSnapshot(std::string key = "r.bytes", std::string data = "", int copies = 1) {
  CloudSyncData snapshot{.snapshotId = 40, .snapshotGUID = "theirs"};
  if (key != "st.bytes") {
    snapshot.files.push_back(
        {.key = "st.bytes",
         .data = ProtoIO::SerializeToByte64(ProtoModels::Match3Stages{.passedStages = 9})});
  }
  for (int copy = 0; copy < copies; ++copy) snapshot.files.push_back({.key = key, .data = data});
  return ProtoSerializer::Serialize(snapshot);
}

TEST(CloudSave, GoesToTheCopyWithMoreStagesThenMoreCoins) {
  const Progress onServer{4, 300};
  const std::pair<Progress, Progress> cases[] = {
      {{3, 900}, onServer}, {{4, 299}, onServer}, {{4, 500}, {4, 500}}, {{5, 10}, {5, 10}}};
  for (const auto& [local, expected] : cases) {
    TestServer server;
    Device(server, onServer).Sync();
    Device second(server, local);
    second.Sync();
    EXPECT_EQ(second.progress(), expected);
    EXPECT_EQ(second.log.Count("is in conflict"), 1);
    EXPECT_FALSE(second.cloud().haveLocalChanges());
    second.Stop();
    EXPECT_EQ(OnServer(server), expected);
  }
}

// The scenario of two devices where the one that kept its copy offline would lose it to the other's later
// upload: kept by the rule, a copy goes up at once, so the other device takes it and nothing is lost.
TEST(CloudSave, UploadsTheCopyThatTheRuleKeeps) {
  TestServer server;
  Device first(server, {30, 5000});
  first.Sync();
  first.Stop();
  Device second(server, {0, 100});
  second.Sync();
  ASSERT_EQ(second.progress(), (Progress{30, 5000}));
  Device::Reach({32, 5100});
  second.Sync();
  second.Stop();
  ASSERT_EQ(OnServer(server), (Progress{32, 5100}));

  server.Stop();
  first.Start();
  Device::Reach({35, 6000});
  first.Sync();
  server.Start();
  first.Sync();
  EXPECT_EQ(first.progress(), (Progress{35, 6000}));
  EXPECT_FALSE(first.cloud().haveLocalChanges());
  first.Stop();
  EXPECT_EQ(OnServer(server), (Progress{35, 6000}));

  second.Start();
  Device::Reach({33, 5200});
  second.Sync();
  EXPECT_EQ(second.progress(), (Progress{35, 6000}));
  second.Stop();
  first.Start();
  first.Sync();
  EXPECT_EQ(first.progress(), (Progress{35, 6000}));
  first.Stop();
  EXPECT_EQ(OnServer(server), (Progress{35, 6000}));
}

// The kept copy stays a change until the server has it: what is played while it is on its way goes up after
// it, and one whose upload fails goes up from a later start, once the server can be reached again.
TEST(CloudSave, KeepsTheKeptCopyAChangeUntilTheServerHasIt) {
  for (const bool doesItsUploadFail : {false, true}) {
    SCOPED_TRACE(doesItsUploadFail ? "its upload fails" : "a change on its way");
    TestServer server;
    Device device(server, {30, 5000});
    device.Sync();
    AnotherDeviceUploadsMeanwhile(device, server, {31, 5100});
    Device::Reach({35, 6000});
    const int updates = server->RequestCount("cs/update");
    device.cloud().SynchronizeIfPossible();
    const int sent = doesItsUploadFail ? 1 : 2;
    Await(device, "the update", [&] { return server->RequestCount("cs/update") == updates + sent; });
    if (doesItsUploadFail) {
      server->SetFault(Fault::Status500, "cs/update");
    } else {
      Device::Reach({36, 6000});
    }
    Await(device, "the answers", [] { return !Device::cloud().isSynchronizationInProgress(); });
    EXPECT_EQ(OnServer(server), doesItsUploadFail ? (Progress{31, 5100}) : (Progress{35, 6000}));
    EXPECT_TRUE(device.cloud().haveLocalChanges());
    if (doesItsUploadFail) {
      server.Stop();
      device.Restart();
      PlayFor(device, 130);
      server.Start();
    }
    // Within the wait after a failure, twice over.
    Await(
        device, "the upload", [] { return !Device::cloud().haveLocalChanges(); }, 241);
    EXPECT_EQ(OnServer(server), doesItsUploadFail ? (Progress{35, 6000}) : (Progress{36, 6000}));
  }
}

// A server that refuses the kept copy while it holds the very snapshot the copy went over is not asked again
// at once: the copy stays a change and goes up with the routine.
TEST(CloudSave, UploadsAKeptCopyThatIsRefusedOverTheSameSnapshotOnlyAfterTheWait) {
  TestServer server;
  Device device(server, {30, 5000});
  device.Sync();
  device.Stop();
  const std::vector<std::filesystem::directory_entry> saves(
      std::filesystem::directory_iterator(server.folder.path / "saves"), {});
  ASSERT_EQ(saves.size(), 1u);
  server->SetAnswer("/cs/update", *ContentsOf(saves[0].path()));
  device.Start();
  Device::Reach({31, 5000});
  device.Sync();
  EXPECT_EQ(server->RequestCount("cs/update"), 2);
  EXPECT_TRUE(device.cloud().haveLocalChanges());
  PlayFor(device, 29);
  EXPECT_EQ(server->RequestCount("cs/update"), 2);
  PlayFor(device, 2);
  EXPECT_EQ(server->RequestCount("cs/update"), 3);
  EXPECT_EQ(device.progress(), (Progress{31, 5000}));
}

// A device that played on offline, and then lost the bookkeeping of its cloud save, settles with the cloud by
// the rule, as a second device does, instead of taking the cloud's copy whole at its first sync.
TEST(CloudSave, SettlesByTheRuleWhenItsBookkeepingIsLost) {
  const Progress onServer{30, 5000};
  const std::pair<Progress, Progress> cases[] = {{{35, 6000}, {35, 6000}}, {{28, 9000}, onServer}};
  for (const bool isDamaged : {false, true}) {
    for (const auto& [local, expected] : cases) {
      SCOPED_TRACE(testing::PrintToString(local) + (isDamaged ? ", bookkeeping damaged" : ", missing"));
      TestServer server;
      Device device(server, onServer);
      device.Sync();
      server.Stop();
      Device::Reach(local);
      device.Sync();
      device.Stop();
      server.Start();
      for (const auto& folder : {device.dataFolder, device.dataFolder / "preferences"}) {
        const auto bookkeeping = folder / NXSnapshotCloudSync::snapshotSyncFileName;
        if (isDamaged) {
          device.disk->Write(bookkeeping, "\x48");
        } else {
          std::filesystem::remove(bookkeeping);
        }
      }
      device.Start();
      device.Sync();
      EXPECT_FALSE(device.cloud().haveLocalChanges());
      ExpectKeptEverywhere(device, server, expected);
    }
  }
}

TEST(CloudSave, TakesWhatAnotherDeviceUploadedMeanwhile) {
  TestServer server;
  Device first(server, {1, 100});
  first.Sync();
  AnotherDeviceUploadsMeanwhile(first, server, {2, 150});
  first.Sync();
  EXPECT_EQ(first.log.Count("shouldTakeNewServerVesion"), 1);
  EXPECT_EQ(first.progress(), (Progress{2, 150}));
}

TEST(CloudSave, DoesNotOverwriteAnAccountWhoseNumberHappensToFit) {
  TestServer server;
  Device(server, {8, 100}).Sync();

  Device other(server, {1, 100});
  NXPlayerSettings::instance().model.facebookPlayerId = "someone-else";
  other.Sync();
  NXPlayerSettings::instance().model.facebookPlayerId = TestServer::socialId;
  NXPlayerSettings::instance().Save();
  NXServerRequestsBackend::instance()->ResetCache();
  other.Sync();
  EXPECT_EQ(other.progress().stages, 8);
}

TEST(CloudSave, UploadsThirtySecondsAfterAChangeAndWaitsLongerAfterAFailure) {
  TestServer server;
  Device device(server, {1, 100});
  server->SetFault(Fault::Status500, "cs/update");
  PlayFor(device, 20);
  device.Reach({2, 100});
  PlayFor(device, 9.5f);
  EXPECT_EQ(server->RequestCount(), 0);
  PlayFor(device, 1);
  EXPECT_EQ(server->RequestCount("cs/update"), 1);

  server->SetFault(Fault::None);
  PlayFor(device, 119);
  EXPECT_TRUE(device.cloud().haveLocalChanges());
  PlayFor(device, 2);
  EXPECT_FALSE(device.cloud().haveLocalChanges());
}

TEST(CloudSave, IsDueAfterAnAbsenceOrHalfAnHour) {
  TestServer server;
  Device device(server, {});
  EXPECT_TRUE(NXSnapshotCloudSync::syncNeeded());
  device.Sync();
  EXPECT_FALSE(NXSnapshotCloudSync::syncNeeded());
  device.world().SetFocused(false);
  EXPECT_TRUE(NXSnapshotCloudSync::syncNeeded());
  NXSnapshotCloudSync::StopSyncNeeded();
  device.clock->Advance(30min);
  EXPECT_FALSE(NXSnapshotCloudSync::syncNeeded());
  device.clock->Advance(1s);
  EXPECT_TRUE(NXSnapshotCloudSync::syncNeeded());
  NXPlayerSettings::instance().SetCanCloudSync(false);
  EXPECT_FALSE(NXSnapshotCloudSync::syncNeeded());
}

TEST(CloudSave, KeepsLocalProgressThroughEveryFaultOfTheServer) {
  for (const char* path : {"users/getId", "client/nonce", "cs/update"}) {
    for (const Fault fault :
         {Fault::Silence, Fault::Status500, Fault::Moved, Fault::Garbage, Fault::CutOff}) {
      SCOPED_TRACE(EnumName(fault) + " at " + path);
      TestServer server;
      Device device(server, {3, 250});
      server->SetFault(fault, path);
      device.cloud().SynchronizeIfPossible();
      if (fault == Fault::Silence) {
        Await(device, "the request", [&] { return server->RequestCount(path) > 0; });
        device.StepSeconds(15.1f);
      }
      Await(device, "the failure", [&] { return !device.cloud().isSynchronizationInProgress(); });
      EXPECT_TRUE(device.cloud().haveLocalChanges());
      EXPECT_EQ(device.log.Count("Request Failed"), 1);

      server->SetFault(Fault::None);
      device.Sync();
      EXPECT_FALSE(device.cloud().haveLocalChanges());
      device.Restart();
      EXPECT_EQ(device.progress(), (Progress{3, 250}));
    }
  }
}

TEST(CloudSave, WritesNothingOfASnapshotWithABadFile) {
  struct BadFile {
    const char* name;
    std::string data;
    int copies = 1;
  };
  const BadFile badFiles[] = {{"../escaped", "eA=="},
                              {"/tmp/escaped", "eA=="},
                              {"nxuid_private.txt", "eA=="},
                              {"nxuid.txt", "eA=="},
                              {"backendStorage.bytes", "eA=="},
                              {"simulatedStore.json", "eA=="},
                              {"requestFileCache.bytes", "eA=="},
                              {"r.bytes", "eA==", 2},
                              {"r.bytes", ToBase64(std::string(NXFileIO::largestFile + 3, 'x'))},
                              {"r.bytes", "not Base64!"},
                              {"player.bytes", ToBase64("\xff\xff")},
                              {"st.bytes", ToBase64("\xff\xff")}};
  for (const bool isUpload : {true, false}) {
    for (const auto& [name, data, copies] : badFiles) {
      SCOPED_TRACE(name);
      TestServer server;
      Device device(server, {3, 250});
      if (!isUpload) device.Sync();
      server->SetAnswer("/cs/update", WinningSnapshot(name, data, copies));
      server->SetAnswer("/cs/get", WinningSnapshot(name, data, copies));
      const int requests = server->RequestCount("cs/");
      device.Sync();
      NXFileIO& store = NXFileIO::instance();
      if (IsBareFileName(name) && store.FileExists(name)) {
        EXPECT_NE(store.Read(name), FromBase64(data));
      }
      // Where the device keeps its copy, that goes up, and is answered the same.
      EXPECT_EQ(device.log.Count("Refused a cloud save"), server->RequestCount("cs/") - requests);
      device.Restart();
      EXPECT_EQ(device.progress(), (Progress{3, 250}));
      EXPECT_FALSE(std::filesystem::exists(device.folder.path / "escaped"));
    }
  }
}

// The cloud's files are held to the most that the store reads back, in bytes: one byte more would be taken,
// then kept aside as damage at the next start.
TEST(CloudSave, TakesAFileAsLargeAsTheStoreReadsAndRefusesOneByteMore) {
  for (const std::size_t size : {NXFileIO::largestFile, NXFileIO::largestFile + 1}) {
    SCOPED_TRACE(size);
    const bool isTaken = size <= NXFileIO::largestFile;
    std::string stages = ProtoSerializer::Serialize(ProtoModels::Match3Stages{.passedStages = 9});
    stages += OpeningOfSkippedField(size - stages.size());
    stages.resize(size);
    TestServer server;
    Device device(server, {3, 250});
    server->SetAnswer("/cs/update", WinningSnapshot("st.bytes", ToBase64(stages)));
    device.Sync();
    EXPECT_EQ(device.log.Count("Refused a cloud save: it holds a file of more than 2097152 bytes") > 0,
              !isTaken);
    device.Restart();
    EXPECT_EQ(device.progress(), (Progress{isTaken ? 9 : 3, 250}));
    EXPECT_EQ(device.log.Count("kept in"), 0);
  }
}

// A record of every kind that the game syncs, each with something in it.
std::map<std::string, std::string, std::less<>> GoodRecords() {
  using namespace ProtoModels;
  return {{"player.bytes", ProtoSerializer::Serialize(
                               PlayerModel{.coins = 999, .version = 3, .acceptedTermsOfService = true})},
          {"st.bytes", ProtoSerializer::Serialize(Match3Stages{.passedStages = 9})},
          {"r.bytes", ProtoSerializer::Serialize(RoomDecoration{.rooms = {{.name = "kitchen"}}})},
          {"playerInventory.bytes",
           ProtoSerializer::Serialize(OwnedItemsDAO{.ownedItems = {{.name = "bomb", .count = 2}}})},
          {"inventory.bytes", ProtoSerializer::Serialize(DecoratingRooms{.rooms = {{.name = "kitchen"}}})},
          {"internalRB.byte", ProtoSerializer::Serialize(AppRateDAO{.timesRateShown = 2})}};
}

// For each synced file, a record that another synced file may hold and that its own kind cannot read. The
// rooms and the two inventories look alike on the wire, so only these tell their kinds apart.
std::map<std::string, std::string, std::less<>> RecordsOfAnotherKind() {
  using namespace ProtoModels;
  const RoomDecoration rooms{.rooms = {{.name = "kitchen"}}};
  return {
      {"player.bytes", ProtoSerializer::Serialize(Match3Stages{.passedStages = 9})},
      {"st.bytes", ProtoSerializer::Serialize(rooms)},
      {"r.bytes", ProtoSerializer::Serialize(OwnedItemsDAO{.usedItems = {{.name = "bomb"}}})},
      {"playerInventory.bytes", ProtoSerializer::Serialize(RoomDecoration{
                                    .rooms = {{.name = "kitchen", .visualObjects = {{.name = "lamp"}}}}})},
      {"inventory.bytes",
       ProtoSerializer::Serialize(RoomDecoration{.rooms = {{.name = "kitchen", .isPassed = true}}})},
      {"internalRB.byte", ProtoSerializer::Serialize(rooms)}};
}

// Both copies of each of the files, by path.
std::map<std::filesystem::path, std::string> Copies(const std::filesystem::path& dataFolder,
                                                    const std::vector<std::string>& names) {
  std::map<std::filesystem::path, std::string> copies;
  for (const auto& folder : {dataFolder, dataFolder / "preferences"}) {
    for (const std::string& name : names) {
      std::ifstream in(folder / name, std::ios::binary);
      if (in) copies[folder / name] = {std::istreambuf_iterator<char>(in), {}};
    }
  }
  return copies;
}

TEST(CloudSave, TakesASnapshotOnlyWhenEveryFileIsARecordOfItsKind) {
  const std::vector<std::string> synced = [] {
    HeadlessGame game;
    return ConflictResolverBase::instance()->FilesToSync();
  }();
  const auto good = GoodRecords();
  const auto ofAnotherKind = RecordsOfAnotherKind();
  struct Case {
    std::string file;  // the one that holds `bytes`; none holds a good record of its kind
    std::string bytes;
    bool isTaken;
  };
  std::vector<Case> cases{{"", "", true}};
  for (const std::string& name : synced) {
    ASSERT_TRUE(good.contains(name)) << "no record of its kind for " << name;
    cases.push_back({name, std::string(9, '\xff'), false});
    cases.push_back({name, ofAnotherKind.at(name), false});
    cases.push_back({name, "", true});
  }
  for (const bool isUpload : {true, false}) {
    for (const auto& [file, bytes, isTaken] : cases) {
      SCOPED_TRACE(file + " holding " + testing::PrintToString(bytes) + (isTaken ? " taken" : " refused") +
                   (isUpload ? " after an upload" : " on a get"));
      TestServer server;
      Device device(server, {0, 100});
      NXFileIO& store = NXFileIO::instance();
      for (const std::string& name : synced) {
        if (!store.FileExists(name)) store.Write(name, "");
      }
      CloudSyncData snapshot{.snapshotId = 40, .snapshotGUID = "theirs"};
      for (const std::string& name : synced) {
        snapshot.files.push_back({.key = name, .data = ToBase64(name == file ? bytes : good.at(name))});
      }
      if (!isUpload) device.Sync();
      server->SetAnswer("/cs/update", ProtoSerializer::Serialize(snapshot));
      server->SetAnswer("/cs/get", ProtoSerializer::Serialize(snapshot));
      const auto before = Copies(device.dataFolder, synced);
      const int requests = server->RequestCount("cs/");
      device.Sync();

      std::vector<std::string> refusals;
      std::ranges::copy_if(device.log.lines, std::back_inserter(refusals), [](const std::string& line) {
        return line.find("Refused a cloud save") != std::string::npos;
      });
      if (isTaken) {
        EXPECT_THAT(refusals, IsEmpty());
        for (const std::string& name : synced) {
          // The login stays this device's.
          if (name != file) {
            EXPECT_EQ(SnapshotFiles::DigestOf(name, store.Read(name).value_or("")),
                      SnapshotFiles::DigestOf(name, good.at(name)))
                << name;
          }
        }
      } else {
        EXPECT_THAT(refusals, Each(HasSubstr(file)));
        EXPECT_EQ(std::ssize(refusals), server->RequestCount("cs/") - requests);
        EXPECT_EQ(Copies(device.dataFolder, synced), before);
      }
      device.Restart();
      const Progress taken{file == "st.bytes" ? 0 : 9, file == "player.bytes" ? 0 : 999};
      EXPECT_EQ(device.progress(), isTaken ? taken : (Progress{0, 100}));
    }
  }
}

TEST(CloudSave, TakesAllOfASnapshotOrNoneWhenAWriteFails) {
  TestServer server;
  const std::string rating = GoodRecords().at("internalRB.byte");
  for (int failing = 0;; ++failing) {
    Device device(server, {3, 250});
    const auto snapshot =
        ProtoSerializer::Deserialize<CloudSyncData>(WinningSnapshot("internalRB.byte", ToBase64(rating)));
    device.disk->FailOnly(failing);
    const bool isTaken = device.cloud().ResolveConflictTakeTheirs(snapshot);
    const bool hasFailed = device.disk->hasFailed();
    device.disk->Heal();
    device.Restart();
    EXPECT_EQ(device.progress().stages, isTaken ? 9 : 3) << failing;
    NXFileIO& store = NXFileIO::instance();
    EXPECT_EQ(store.FileExists("internalRB.byte") && store.Read("internalRB.byte") == rating, isTaken)
        << failing;
    if (!hasFailed) break;
  }
}

// A file that the device did not have is taken away again, since an empty one reads as a record of zeros. The
// stages cannot be read just now, so nothing is written over them.
TEST(CloudSave, LeavesNoFileBehindWhereThereWasNoneWhenALaterFileCannotBeReplaced) {
  TestServer server;
  Device device(server, {3, 250});
  ASSERT_FALSE(NXFileIO::instance().FileExists("internalRB.byte"));
  for (const auto& folder : {device.dataFolder, device.dataFolder / "preferences"}) {
    device.disk->unreadable.insert(folder / "st.bytes");
  }
  auto snapshot = ProtoSerializer::Deserialize<CloudSyncData>(
      WinningSnapshot("internalRB.byte", ToBase64(GoodRecords().at("internalRB.byte"))));
  std::ranges::reverse(snapshot.files);

  EXPECT_FALSE(device.cloud().ResolveConflictTakeTheirs(snapshot));
  EXPECT_EQ(device.log.Count("The cloud save could not be stored"), 1);
  EXPECT_FALSE(NXFileIO::instance().FileExists("internalRB.byte"));
  device.disk->unreadable.clear();
  device.Restart();
  EXPECT_EQ(device.progress(), (Progress{3, 250}));
  EXPECT_FALSE(NXFileIO::instance().FileExists("internalRB.byte"));
}

TEST(CloudSave, SendsNothingWithoutAListOfFiles) {
  TestServer server;
  Device device(server, {1, 100});
  device.setup.replacements["NXServerAssets/ConflictResolver"] = "null";
  device.log.ExpectError("No CloudSync resolver defined");
  device.Restart();
  device.Sync();
  EXPECT_EQ(server->RequestCount(), 0);
  EXPECT_TRUE(device.cloud().haveLocalChanges());
}

// For each synced file whose loss shows, the progress after starting it afresh from its damage and playing
// on, then again after a restart: each time, by the rule, no better than the cloud's.
struct StartedAfresh {
  const char* file;
  Progress playedOn;
  Progress playedOnAfterARestart;
};
const Progress syncedBeforeTheDamage{30, 5000};
const StartedAfresh startedAfresh[] = {{"st.bytes", {1, 5000}, {2, 5000}},
                                       {"player.bytes", {30, 150}, {30, 200}}};

TEST(CloudSave, SettlesASyncedFileStartedAfreshFromDamageWithTheCloudsCopy) {
  for (const auto& [file, playedOn, playedOnAfterARestart] : startedAfresh) {
    for (const bool isOfflineAtThatStart : {false, true}) {
      SCOPED_TRACE(std::string(file) + (isOfflineAtThatStart ? ", offline at that start" : ""));
      TestServer server;
      {
        Device device(server, syncedBeforeTheDamage);
        device.Sync();
        Damage(device, file);
        if (isOfflineAtThatStart) server.Stop();
        device.Start();
        Device::LogIn();
        if (isOfflineAtThatStart) {
          device.Sync();
          Device::Reach(playedOn);
          device.Restart();
          Device::Reach(playedOnAfterARestart);
          server.Start();
        }
        device.Sync();
        EXPECT_EQ(device.log.Count("is taken, since this device's started afresh"), 1);
        EXPECT_EQ(device.progress(), syncedBeforeTheDamage);
        device.Restart();
        EXPECT_EQ(device.progress(), syncedBeforeTheDamage);
      }
      EXPECT_EQ(OnServer(server), syncedBeforeTheDamage);
      Device second(server, {});
      second.Sync();
      EXPECT_EQ(second.progress(), syncedBeforeTheDamage);
    }
  }
}

// A player who has not allowed cloud sync sends nothing; once it is allowed, the rule settles as before.
TEST(CloudSave, SendsNothingOfAFileStartedAfreshFromDamageUntilCloudSyncIsAllowed) {
  TestServer server;
  Device device(server, syncedBeforeTheDamage);
  device.Sync();
  NXPlayerSettings::instance().SetCanCloudSync(false);
  Damage(device, "st.bytes");
  device.Start();
  Device::Reach({1, 5000});
  const int requests = server->RequestCount();
  PlayFor(device, 100);
  device.Restart();
  PlayFor(device, 100);
  EXPECT_EQ(server->RequestCount(), requests);

  Device::LogIn();
  device.Sync();
  EXPECT_EQ(device.progress(), syncedBeforeTheDamage);
}

// A synced file larger than any save is damage, also where its owner has not loaded it yet: a sync that meets
// it keeps it aside and goes on, whether it sends local changes first or only takes the cloud's copy. Kept
// aside while the cloud's copy is being taken, it leaves the device in step with that copy.
TEST(CloudSave, KeepsAsideASyncedFileLargerThanAnySaveThatNoOwnerHasLoadedYet) {
  for (const bool hasLocalChanges : {false, true}) {
    SCOPED_TRACE(hasLocalChanges ? "with local changes" : "without local changes");
    TestServer server;
    Device device(server, {1, 100});
    device.Sync();
    device.Stop();
    UploadFromAnotherDevice(server, {2, 150});
    for (const auto& folder : {device.dataFolder, device.dataFolder / "preferences"}) {
      device.disk->Write(folder / "internalRB.byte", "");
      std::filesystem::resize_file(folder / "internalRB.byte", 64 << 20);
    }
    device.Start();
    if (hasLocalChanges) Device::Reach({1, 120});
    device.Sync();
    EXPECT_EQ(device.progress(), (Progress{2, 150}));
    EXPECT_FALSE(device.cloud().haveLocalChanges());
    EXPECT_THAT(device.log.warnings, ElementsAre(AllOf(HasSubstr("internalRB.byte holds more than 2 MiB"),
                                                       HasSubstr("its bytes are kept in"))));
  }
}

// The stages are first loaded while the request is on its way, from copies that went bad after it left.
TEST(CloudSave, SettlesWithTheCloudsCopyWhenDamageIsFoundWhileARequestIsOnItsWay) {
  for (const bool isUpdate : {false, true}) {
    SCOPED_TRACE(isUpdate ? "an update" : "a get");
    TestServer server;
    Device device(server, syncedBeforeTheDamage);
    device.Sync();
    device.Restart();
    if (isUpdate) NXPlayerSettings::instance().SetName("Ada");
    device.cloud().SynchronizeIfPossible();
    ASSERT_TRUE(device.cloud().isSynchronizationInProgress());
    DamageWhileRunning(device, "st.bytes");
    EXPECT_EQ(device.progress().stages, 0);
    Await(device, "the answer", [&] { return !device.cloud().isSynchronizationInProgress(); });
    device.Sync();
    EXPECT_EQ(device.progress(), syncedBeforeTheDamage);
    device.Stop();
    EXPECT_EQ(OnServer(server), syncedBeforeTheDamage);
  }
}

// A preference that holds no record gives way to the file copy, which the owner then reads.
TEST(CloudSave, SendsTheCopyThatTheOwnerReads) {
  TestServer server;
  Device device(server, syncedBeforeTheDamage);
  device.Sync();
  Platform::current().preferences().SetString("st.bytes", ToBase64("\xff\xff"));
  device.Restart();
  EXPECT_EQ(device.progress(), syncedBeforeTheDamage);
  NXPlayerSettings::instance().walletManager.SetCurrency(CurrencyType::coins, 6000);
  device.Sync();
  EXPECT_FALSE(device.cloud().haveLocalChanges());
  EXPECT_EQ(device.log.Count("is read instead"), 1);
  device.Stop();
  EXPECT_EQ(OnServer(server), (Progress{30, 6000}));
}

// Damage that appears while the game holds the stages is no fresh start: the upload writes them again.
TEST(CloudSave, KeepsWhatTheGameHoldsWhenItsFileIsDamagedWhileItRuns) {
  TestServer server;
  Device device(server, syncedBeforeTheDamage);
  device.Sync();
  Device::Reach({31, 5000});
  DamageWhileRunning(device, "st.bytes");
  device.Sync();
  EXPECT_EQ(server->RequestCount("cs/update"), 2);
  EXPECT_EQ(device.progress(), (Progress{31, 5000}));
  Device::Reach({32, 5000});
  device.Sync();
  ExpectKeptEverywhere(device, server, {32, 5000});
}

TEST(PerFileCloudSave, UploadsAFileStartedAfreshFromDamageOnlyWhereTheServerHasNoCopy) {
  for (const auto& [file, playedOn, playedOnAfterARestart] : startedAfresh) {
    for (const bool hasCloudSave : {true, false}) {
      SCOPED_TRACE(std::string(file) + (hasCloudSave ? "" : ", with no cloud save"));
      TestServer server;
      GameSetup setup = server.setup();
      setup.overlays["Config"] = R"({"cloudSyncType": "NXCloudSync"})";
      Device device(setup, syncedBeforeTheDamage);
      if (hasCloudSave) PlayFor(device, 31);

      Damage(device, file);
      device.Start();
      Device::LogIn();
      Device::Reach(playedOn);
      PlayFor(device, 31);
      device.Restart();
      Device::Reach(playedOnAfterARestart);
      PlayFor(device, 31);
      EXPECT_EQ(NXFileIOCloudSync::instance()->IsInConflict(file), hasCloudSave);
      EXPECT_EQ(OnServer(server), hasCloudSave ? syncedBeforeTheDamage : playedOnAfterARestart);
    }
  }
}

TEST(PerFileCloudSave, UploadsWhatChangedAndMarksWhatAnotherDeviceChanged) {
  TestServer server;
  GameSetup setup = server.setup();
  setup.overlays["Config"] = R"({"cloudSyncType": "NXCloudSync"})";
  const auto start = [](int coins) -> NXCloudSyncFileIOSync& {
    NXPlayerSettings::instance().model.facebookPlayerId = TestServer::socialId;
    Device::Reach({1, coins});
    return dynamic_cast<NXCloudSyncFileIOSync&>(*NXFileIOCloudSync::instance());
  };
  std::string uploaded;
  {
    HeadlessGame game(setup);
    NXCloudSyncFileIOSync& cloud = start(111);
    PlayFor(game, 31);
    EXPECT_FALSE(cloud.HasStagedChanges());

    NXPlayerSettings::instance().SetName("Ada");
    const CloudSyncData changes = cloud.GetDataListForChangesSinceLastSync();
    ASSERT_EQ(changes.files.size(), 1u);
    EXPECT_EQ(changes.files[0].revision, 1);
    PlayFor(game, 31);
    uploaded = *cloud.GetLocalBytes("player.bytes");
    EXPECT_EQ(cloud.GetServerBytes("player.bytes"), uploaded);
    EXPECT_FALSE(cloud.IsInConflict("player.bytes"));
    EXPECT_EQ(game.log.Count(ToBase64(uploaded)), 0);
  }
  HeadlessGame game(setup);
  NXCloudSyncFileIOSync& cloud = start(222);
  PlayFor(game, 31);
  EXPECT_TRUE(cloud.IsInConflict("player.bytes"));
  EXPECT_EQ(cloud.GetServerBytes("player.bytes"), uploaded);
  EXPECT_EQ(Device::progress().coins, 222);
}

TEST(PerFileCloudSave, WaitsOutTheMinuteOnceItHasSyncedTooOften) {
  HeadlessGame game(
      {.overlays = {
           {"Config",
            R"({"cloudSyncType": "NXCloudSync", "cloudSyncTimeDelay": 1, "maxSyncFrequency": 3})"}}});
  for (int change = 0; change < 5; ++change) {
    NXPlayerSettings::instance().Save();
    game.StepSeconds(2);
  }
  game.StepSeconds(49);
  EXPECT_EQ(game.log.Count("UpdateCSData"), 2);
  game.StepSeconds(2);
  EXPECT_EQ(game.log.Count("UpdateCSData"), 3);
}

}  // namespace
}  // namespace rivetta
