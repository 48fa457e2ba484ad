#include <gmock/gmock.h>
#include <sys/stat.h>

#include <exception>
#include <filesystem>
#include <functional>
#include <string>

#include "messages/save/AppRateDAO.h"
#include "messages/save/RoomDecoration.h"
#include "meta/inventory/PlayerInventory.h"
#include "meta/rating/RateCallerSettings.h"
#include "rooms/state/RoomsBackend.h"
#include "services/online/CloudDevice.h"

namespace rivetta {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

const Progress syncedBeforeTheLoss{30, 5000};

// Rooms: the stages and the coins tie, so the rule keeps this device's copy, all but its rooms.
TEST(CloudSaveOfAPartStartedAfresh, TakesTheCloudsCopyOfThatPartWhereTheRuleKeepsTheRest) {
  for (const bool isOfflineUntilARestart : {false, true}) {
    SCOPED_TRACE(isOfflineUntilARestart ? "offline until a restart" : "online");
    TestServer server;
    Device device(server, syncedBeforeTheLoss);
    for (const char* room : {"kitchen", "garage"}) RoomsBackend::instance().GetRoom(room)->SetIsPassed(true);
    device.Sync();
    Damage(device, "r.bytes");
    if (isOfflineUntilARestart) server.Stop();
    device.Start();
    EXPECT_EQ(RoomsFinishedHere(), 0);
    if (isOfflineUntilARestart) {
      device.Sync();
      device.Restart();
      server.Start();
    }
    device.Sync();
    EXPECT_EQ(RoomsFinishedHere(), 2);
    EXPECT_EQ(device.progress(), syncedBeforeTheLoss);
    device.Sync();
    device.Restart();
    EXPECT_EQ(RoomsFinishedHere(), 2);
    device.Stop();
    EXPECT_EQ(RoomsFinishedOnServer(server), 2);
    EXPECT_EQ(OnServer(server), syncedBeforeTheLoss);
  }
}

// Coins: the damaged save logs the player out, who passes a stage before logging in again. The stage is kept
// by the rule, and the coins are the cloud's: those of the fresh save, won since, are lost with it.
TEST(CloudSaveOfAPartStartedAfresh, TakesTheCloudsCoinsWhenTheStagesPlayedSinceWin) {
  TestServer server;
  Device device(server, syncedBeforeTheLoss);
  device.Sync();
  Damage(device, "player.bytes");
  device.Start();
  EXPECT_FALSE(NXPlayerSettings::instance().canCloudSync());
  Device::Reach({31, 150});
  device.Restart();
  Device::LogIn();
  device.Sync();
  ExpectKeptEverywhere(device, server, {31, 5000});
}

// The stages start afresh and one is passed again, which wins coins: the cloud's stages come back, and the
// rule then weighs the coins, so those won since stay.
TEST(CloudSaveOfAPartStartedAfresh, KeepsWhatOtherPartsGainedSince) {
  TestServer server;
  Device device(server, syncedBeforeTheLoss);
  device.Sync();
  Damage(device, "st.bytes");
  device.Start();
  Device::Reach({1, 5050});
  device.Sync();
  EXPECT_EQ(device.progress(), (Progress{30, 5050}));
  device.Sync();
  device.Stop();
  EXPECT_EQ(OnServer(server), (Progress{30, 5050}));
}

// Coins spent since the last upload, and then damage: the cloud holds only what this device last agreed with,
// which is behind it, so nothing but the part started afresh is taken from it, though it holds more coins.
TEST(CloudSaveOfAPartStartedAfresh, KeepsWhatWasSpentSinceTheLastUpload) {
  TestServer server;
  Device device(server, syncedBeforeTheLoss);
  RoomsBackend::instance().GetRoom("kitchen")->SetIsPassed(true);
  device.Sync();
  Device::Reach({30, 4000});
  Damage(device, "r.bytes");
  device.Start();
  device.Sync();
  EXPECT_EQ(RoomsFinishedHere(), 1);
  EXPECT_EQ(device.progress(), (Progress{30, 4000}));
  device.Sync();
  device.Stop();
  EXPECT_EQ(RoomsFinishedOnServer(server), 1);
  EXPECT_EQ(OnServer(server), (Progress{30, 4000}));
}

// The same with the damage found while an upload is on its way, and more coins spent meanwhile: the server
// then holds just what this device sent, which holds nothing that the device lacks.
TEST(CloudSaveOfAPartStartedAfresh, KeepsWhatWasSpentWhileAnUploadIsOnItsWay) {
  TestServer server;
  Device device(server, syncedBeforeTheLoss);
  RoomsBackend::instance().GetRoom("kitchen")->SetIsPassed(true);
  device.Sync();
  Device::Reach({30, 4000});
  // The rooms are not loaded again until the upload has left.
  device.Restart();
  device.cloud().SynchronizeIfPossible();
  ASSERT_TRUE(device.cloud().isSynchronizationInProgress());
  Device::Reach({30, 3500});
  DamageWhileRunning(device, "r.bytes");
  EXPECT_EQ(RoomsFinishedHere(), 0);
  Await(device, "the answer", [&] { return !device.cloud().isSynchronizationInProgress(); });
  device.Sync();
  EXPECT_EQ(RoomsFinishedHere(), 1);
  EXPECT_EQ(device.progress(), (Progress{30, 3500}));
  device.Sync();
  device.Stop();
  EXPECT_EQ(RoomsFinishedOnServer(server), 1);
  EXPECT_EQ(OnServer(server), (Progress{30, 3500}));
}

// The rooms start afresh on a device that changed nothing since its last sync, while another device buys
// three hammers, with or without the kitchen for 1,000 coins: the cloud's copy comes from this device's, so
// it is taken whole, where the rooms taken first counted as a change, the rule kept this device's coins and
// the hammers were lost everywhere.
TEST(CloudSaveOfAPartStartedAfresh, TakesTheRestWholeWhereTheCloudsCopyCameFromThisDevices) {
  for (const bool alsoTheKitchen : {true, false}) {
    SCOPED_TRACE(alsoTheKitchen ? "the kitchen and hammers bought" : "hammers bought");
    const Progress bought{30, alsoTheKitchen ? 4000 : 4500};
    TestServer server;
    Device device(server, syncedBeforeTheLoss);
    device.Sync();
    Damage(device, "r.bytes");
    UploadFromAnotherDevice(server, bought, [&] {
      if (alsoTheKitchen) FinishTheKitchen();
      PlayerInventory::instance().Add(NXMatch3::PowerupType::Hammer, 3);
    });
    device.Start();
    device.Sync();
    device.Step(2);
    EXPECT_EQ(device.log.Count("is in conflict"), 0);
    EXPECT_EQ(PlayerInventory::instance().OwnedCount(NXMatch3::PowerupType::Hammer), 3);
    EXPECT_EQ(RoomsFinishedHere(), alsoTheKitchen ? 1 : 0);
    ExpectKeptEverywhere(device, server, bought);
  }
}

void RemoveBothCopies(const Device& device, const std::string& file) {
  for (const auto& folder : {device.dataFolder, device.dataFolder / "preferences"}) {
    std::filesystem::remove(folder / file);
  }
}

// What a device that changed nothing since its last sync finds at its next start: another part damaged, and
// the inventory, whose owner does not load it before the sync, damaged or gone.
struct PartsLost {
  const char* what;
  const char* damaged;
  bool isTheInventoryGone = false;
  bool areTheRoomsShownFirst = false;
};

const PartsLost partsLost[] = {
    {"the rooms and the inventory damaged", "r.bytes"},
    {"the rooms damaged and the inventory gone", "r.bytes", true},
    {"the stages and the inventory damaged", "st.bytes"},
    {"the rooms and the inventory damaged, the rooms shown before the sync", "r.bytes", false, true},
};

// Those parts start afresh while another device buys the kitchen and three more hammers, and the game dies at
// every step of the start and the sync that find the loss, in turn. A part that its owner has not loaded yet
// holds the damaged bytes still, or nothing, which is no change of the player's either: where it counted as
// one, the rule kept this device's coins over the cloud's copy, and the kitchen came back unpaid.
TEST(CloudSaveOfAPartStartedAfresh, TakesTheRestWholeWhereAPartNotLoadedYetWasLost) {
  const Progress bought{30, 4000};
  for (const auto& [what, damaged, isTheInventoryGone, areTheRoomsShownFirst] : partsLost) {
    const auto startAndSync = [&](Device& device) {
      device.Start();
      if (areTheRoomsShownFirst) RoomsBackend::instance().model();
      device.Sync();
    };
    for (int dying = 0;; ++dying) {
      SCOPED_TRACE(testing::Message() << what << ", dying at operation " << dying);
      ASSERT_LT(dying, 400) << "the start and the sync never end";
      bool hasDied = true;
      try {
        TestServer server;
        Device device(server, syncedBeforeTheLoss);
        PlayerInventory::instance().Add(NXMatch3::PowerupType::Hammer, 1);
        device.Sync();
        device.Stop();
        DamageWhileRunning(device, damaged);
        if (isTheInventoryGone) {
          RemoveBothCopies(device, "playerInventory.bytes");
        } else {
          DamageWhileRunning(device, "playerInventory.bytes");
        }
        UploadFromAnotherDevice(server, bought, [] {
          FinishTheKitchen();
          PlayerInventory::instance().Add(NXMatch3::PowerupType::Hammer, 3);
        });
        device.disk->FailFrom(dying);
        startAndSync(device);
        hasDied = device.disk->hasFailed();
        device.Stop();
        device.disk->Heal();
        startAndSync(device);
        device.Step(2);
        EXPECT_EQ(PlayerInventory::instance().OwnedCount(NXMatch3::PowerupType::Hammer), 4);
        EXPECT_EQ(RoomsFinishedHere(), 1);
        ExpectKeptEverywhere(device, server, bought);
        EXPECT_EQ(RoomsFinishedOnServer(server), 1);
      } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
      }
      if (!hasDied) break;
    }
  }
}

// What may stand in the place of both copies of the stages, as a player may leave it.
struct InItsPlace {
  const char* what;
  std::function<void(const std::filesystem::path& copy)> put;
  const char* warning;  // a part of the one warning; empty for none
};

const InItsPlace inItsPlace[] = {
    {"nothing", [](const auto&) {}, ""},
    {"a link to nowhere", [](const auto& copy) { std::filesystem::create_symlink("nowhere", copy); },
     "is a link to nowhere, not a file"},
    {"a link to a save",
     [](const auto& copy) {
       FileSystem{}.Write(copy.string() + ".elsewhere",
                          ProtoSerializer::Serialize(ProtoModels::Match3Stages{.passedStages = 7}));
       std::filesystem::create_symlink(copy.filename().string() + ".elsewhere", copy);
     },
     ".elsewhere, not a file"},
    {"a folder", [](const auto& copy) { std::filesystem::create_directory(copy); },
     "is a folder, not a file"},
    {"a named pipe", [](const auto& copy) { ASSERT_EQ(mkfifo(copy.c_str(), 0644), 0); },
     "is a named pipe, not a file"},
};

TEST(CloudSaveOfAFileGone, SettlesWithTheCloudsCopyWhateverStandsInItsPlace) {
  for (const auto& [what, put, warning] : inItsPlace) {
    SCOPED_TRACE(what);
    TestServer server;
    Device device(server, syncedBeforeTheLoss);
    device.Sync();
    device.Stop();
    for (const auto& folder : {device.dataFolder, device.dataFolder / "preferences"}) {
      std::filesystem::remove(folder / "st.bytes");
      put(folder / "st.bytes");
    }
    device.log.warnings.clear();
    device.Start();
    EXPECT_EQ(device.progress().stages, 0);
    // As the game does at every start.
    NXPlayerSettings::instance().Save();
    device.Sync();
    EXPECT_EQ(device.progress(), syncedBeforeTheLoss);
    if (*warning) {
      EXPECT_THAT(device.log.warnings, ElementsAre(AllOf(HasSubstr("PROBLEM WITH LOADING st.bytes"),
                                                         HasSubstr(warning), HasSubstr("kept in"))));
      for (const auto& folder : {device.dataFolder, device.dataFolder / "preferences"}) {
        EXPECT_TRUE(std::filesystem::exists(
            std::filesystem::symlink_status(folder / "st.bytes.damaged-2025-06-01-140000")));
      }
    } else {
      EXPECT_THAT(device.log.warnings, IsEmpty());
    }
    ExpectKeptEverywhere(device, server, syncedBeforeTheLoss);
  }
}

// Coins won offline, and then the stages and the bookkeeping both gone: without the bookkeeping nothing tells
// whether the stages were held, and they are settled as lost, so the cloud's stages come back and the rule
// keeps the coins. So is a device whose bookkeeping comes from a version that kept the list of held files but
// knew a change only by its mark. (One from a version that kept no such list cannot tell a file lost from one
// never written, and takes it for one never written.)
TEST(CloudSaveOfAFileGone, SettlesWithTheCloudsCopyWhereTheBookkeepingCannotTell) {
  enum class Bookkeeping { lost, withoutDigests };
  const std::pair<Bookkeeping, const char*> kinds[] = {
      {Bookkeeping::lost, "bookkeeping lost"},
      {Bookkeeping::withoutDigests, "bookkeeping of a version without digests"}};
  for (const auto& [kind, what] : kinds) {
    SCOPED_TRACE(what);
    TestServer server;
    Device device(server, syncedBeforeTheLoss);
    device.Sync();
    server.Stop();
    Device::Reach({30, 6000});
    device.Sync();
    device.Stop();
    server.Start();
    for (const auto& folder : {device.dataFolder, device.dataFolder / "preferences"}) {
      std::filesystem::remove(folder / "st.bytes");
    }
    if (kind == Bookkeeping::lost) {
      for (const auto& folder : {device.dataFolder, device.dataFolder / "preferences"}) {
        std::filesystem::remove(folder / NXSnapshotCloudSync::snapshotSyncFileName);
      }
    } else {
      ChangeBookkeeping(device, [&](ProtoModels::SnapshotSyncInfo& earlier) {
        EXPECT_FALSE(earlier.heldFiles.empty());
        EXPECT_NE(earlier.localGuid, earlier.serverAcceptedGuid);
        earlier.agreedFiles.clear();
        earlier.agreedDigests.clear();
        AsAnEarlierVersionKeptIt(earlier);
      });
    }
    device.Start();
    NXPlayerSettings::instance().Save();
    device.Sync();
    device.Sync();
    ExpectKeptEverywhere(device, server, {30, 6000});
  }
}

// A file that the device has never written, as the rating is until its dialog shows, is no loss.
TEST(CloudSaveOfAFileGone, UploadsAsBeforeWhereTheFileWasNeverWritten) {
  TestServer server;
  Device device(server, syncedBeforeTheLoss);
  device.Sync();
  ASSERT_FALSE(NXFileIO::instance().FileExists(RateCallerSettings::RateFilename));
  device.Restart();
  Device::Reach({31, 5000});
  device.Sync();
  EXPECT_EQ(device.log.Count("is in conflict"), 0);
  EXPECT_EQ(device.log.Count("starts afresh"), 0);
  device.Stop();
  EXPECT_EQ(OnServer(server), (Progress{31, 5000}));
}

// The rating is written only when its dialog shows, so a damaged one would wait long for its next save.
TEST(CloudSaveOfAFileDamagedWhileHeld, WritesTheHeldRecordBackAndUploads) {
  const ProtoModels::AppRateDAO held{.timesRateShown = 2};
  const std::pair<const char*, std::function<void(const std::filesystem::path&)>> damages[] = {
      {"garbage", [](const auto& copy) { FileSystem{}.Write(copy, "\x48"); }},
      {"removed", [](const auto& copy) { std::filesystem::remove(copy); }},
      {"a folder",
       [](const auto& copy) {
         std::filesystem::remove(copy);
         std::filesystem::create_directory(copy);
       }},
  };
  for (const auto& [damage, apply] : damages) {
    SCOPED_TRACE(damage);
    TestServer server;
    Device device(server, syncedBeforeTheLoss);
    RateCallerSettings::instance()->model = held;
    RateCallerSettings::instance()->Save();
    device.Sync();
    for (const auto& folder : {device.dataFolder, device.dataFolder / "preferences"}) {
      apply(folder / RateCallerSettings::RateFilename);
    }
    Device::Reach({35, 5000});
    device.Sync();
    EXPECT_FALSE(device.cloud().haveLocalChanges());
    EXPECT_EQ(ProtoIO::LoadFromFile<ProtoModels::AppRateDAO>(RateCallerSettings::RateFilename), held);
    EXPECT_EQ(device.log.Count("starts afresh"), 0);
    device.Stop();
    EXPECT_EQ(OnServer(server), (Progress{35, 5000}));
    EXPECT_EQ(OnServer<ProtoModels::AppRateDAO>(server, "internalRB.byte"), held);
  }
}

}  // namespace
}  // namespace rivetta
