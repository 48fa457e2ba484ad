// Which copy of the save is whose: the one last agreed with the cloud, this device's and the cloud's. A
// device meets its own uploads and its own untouched copy without the rule, and another device's copy with
// it.
#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <thread>

#include "engine/platform/FileSystem.h"
#include "rooms/state/RoomsBackend.h"
#include "services/online/CloudDevice.h"
#include "services/online/TestServer.h"
#include "services/storage/NXFileIO.h"
#include "support/EarlierBookkeeping.h"

namespace rivetta {
namespace {

using namespace std::chrono_literals;

void FinishTheKitchenAndTheGarage() {
  FinishTheKitchen();
  RoomsBackend::instance().GetRoom("garage")->SetIsPassed(true);
}

void SyncOnDemand() {
  Device::cloud().SynchronizeNow([](const NXSnapshotCloudSync::RequestPtr& request) {
    Device::cloud().HandleSyncRequestResult(request);
  });
}

// Until no request is on its way, nor one asked for.
void SettleRequests(Device& device) {
  for (int round = 0; round < 3; ++round) {
    Await(device, "the answers", [] { return !Device::cloud().isSynchronizationInProgress(); });
    device.Step(2);
  }
}

// The server goes on with an upload after its answer is lost, on a thread of its own, and its save has a
// draft beside it while it is being replaced.
void AwaitOnServer(const TestServer& server, Progress progress) {
  const auto isThere = [&] {
    try {
      return OnServer(server) == progress;
    } catch (const std::runtime_error&) {
      return false;
    }
  };
  const auto deadline = std::chrono::steady_clock::now() + 20s;
  while (!isThere() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(1ms);
  ASSERT_EQ(OnServer(server), progress);
}

// The device stopped in step with the cloud. Another device finished the kitchen since, paying for it or
// not, so that the rule would keep the first device's copy, which has as many stages and as many coins or
// more. At the first device's next start the sync screen allows cloud sync again, which saves the player's
// file as it was.
TEST(CloudSaveAtAStart, TakesWhatAnotherDevicePlayedSinceWhenTheStartChangedNothing) {
  for (const int paid : {1000, 0}) {
    SCOPED_TRACE(testing::Message() << "paid " << paid);
    TestServer server;
    Device device(server, {30, 5000});
    device.Sync();
    AnotherDeviceUploadsMeanwhile(device, server, {30, 5000 - paid}, FinishTheKitchen);
    NXPlayerSettings::instance().SetCanCloudSync(true);
    device.Sync();
    EXPECT_EQ(RoomsFinishedHere(), 1);
    ExpectKeptEverywhere(device, server, {30, 5000 - paid});
    EXPECT_EQ(RoomsFinishedOnServer(server), 1);
  }
}

// The game dies at every step of saving a won stage in turn, while another device has uploaded more coins at
// as many stages: a stage that is on the disk at the next start is a change, whether or not its mark was
// written, and the rule keeps it.
TEST(CloudSaveAtAStart, KeepsAStageWonJustBeforeTheGameDied) {
  for (int dying = 0;; ++dying) {
    SCOPED_TRACE(testing::Message() << "dying at operation " << dying);
    TestServer server;
    Device device(server, {30, 5000});
    device.Sync();
    AnotherDeviceUploadsMeanwhile(device, server, {30, 5500});
    device.disk->FailFrom(dying);
    NXMatch3::Match3StagesDB::instance()->SetStagesPassed(31);
    const bool hasDied = device.disk->hasFailed();
    device.Stop();
    device.disk->Heal();
    device.Start();
    const bool isWon = Device::progress().stages == 31;
    device.Sync();
    ExpectKeptEverywhere(device, server, isWon ? Progress{31, 5000} : Progress{30, 5500});
    if (!hasDied) break;
  }
}

// How an upload of 31 stages and 6,000 coins reaches the server while its answer does not reach the device.
struct LostAnswer {
  const char* what;
  std::function<void(Device&, TestServer&)> lose;
};

const LostAnswer lostAnswers[] = {
    {"its answer cut off", CutOff},
    {"its answer after the time-out",
     [](Device& device, TestServer& server) {
       server->SetFault(Fault::Silence, "cs/update");
       const int updates = server->RequestCount("cs/update");
       device.cloud().SynchronizeIfPossible();
       Await(device, "the update", [&] { return server->RequestCount("cs/update") > updates; });
       device.StepSeconds(15.1f);
       Await(device, "the time-out", [] { return !Device::cloud().isSynchronizationInProgress(); });
       server->SetFault(Fault::None);
       AwaitOnServer(server, {31, 6000});
     }},
    {"its answer cut off, and a restart",
     [](Device& device, TestServer& server) {
       CutOff(device, server);
       device.Restart();
     }},
    {"its answer cut off while a sync on demand waits",
     [](Device& device, TestServer& server) {
       server->SetFault(Fault::CutOff, "cs/update");
       device.cloud().SynchronizeIfPossible();
       SyncOnDemand();
       Await(device, "the failure", [&] { return device.log.Count("Request Failed") > 0; });
       server->SetFault(Fault::None);
       SettleRequests(device);
     }},
};

// The player buys the kitchen, ending at `progress`, and syncs.
void ExpectTheKitchenKept(Device& device, const TestServer& server, Progress progress) {
  FinishTheKitchen();
  Device::Reach(progress);
  device.Sync();
  SettleRequests(device);
  EXPECT_EQ(RoomsFinishedHere(), 1);
  ExpectKeptEverywhere(device, server, progress);
  EXPECT_EQ(RoomsFinishedOnServer(server), 1);
}

// The player buys a room for 500 coins after the upload. The next update is refused, and the server's copy
// has more coins than the device's.
// For each way of losing the answer, a device that was in step at 30 stages and 5,000 coins, and uploaded 31
// stages and 6,000 coins, and then what is asked.
void AfterEachLostAnswer(const std::function<void(Device&, const TestServer&)>& then) {
  for (const auto& [what, lose] : lostAnswers) {
    SCOPED_TRACE(what);
    TestServer server;
    Device device(server, {30, 5000});
    device.Sync();
    Device::Reach({31, 6000});
    lose(device, server);
    EXPECT_EQ(OnServer(server), (Progress{31, 6000}));
    then(device, server);
  }
}

TEST(CloudSaveOfItsOwnUpload, KeepsWhatWasPlayedSinceAnUploadWhoseAnswerWasLost) {
  AfterEachLostAnswer([](Device& device, const TestServer& server) {
    ExpectTheKitchenKept(device, server, {31, 5500});
  });
}

// The player goes back to what the device last agreed with the cloud after the upload. That is no change
// over the agreed copy, and still one over what the server may hold, so it goes up with the routine.
TEST(CloudSaveOfItsOwnUpload, UploadsACopyBackAsItWasAgreedWhileTheUploadsFateIsNotKnown) {
  AfterEachLostAnswer([](Device& device, const TestServer& server) {
    Device::Reach({30, 5000});
    PlayFor(device, 31);
    SettleRequests(device);
    EXPECT_FALSE(device.cloud().haveLocalChanges());
    ExpectKeptEverywhere(device, server, {30, 5000});
  });
}

// The same with the upload of the copy that the rule kept over another device's.
TEST(CloudSaveOfItsOwnUpload, KeepsWhatWasPlayedSinceTheKeptCopysUploadWhoseAnswerWasLost) {
  TestServer server;
  Device device(server, {30, 5000});
  device.Sync();
  AnotherDeviceUploadsMeanwhile(device, server, {31, 5100});
  Device::Reach({35, 6000});
  device.cloud().SynchronizeIfPossible();
  Await(device, "the refusal", [&] { return device.log.Count("is in conflict") > 0; });
  server->SetFault(Fault::CutOff, "cs/update");
  Await(device, "the failure", [&] { return device.log.Count("Request Failed") > 0; });
  server->SetFault(Fault::None);
  EXPECT_EQ(OnServer(server), (Progress{35, 6000}));
  ExpectTheKitchenKept(device, server, {35, 5400});
}

// The rooms' copies are found damaged while an upload is on its way and a sync on demand waits behind it:
// the cloud's copy of the rooms comes back, and what was spent meanwhile stays.
TEST(CloudSaveOfItsOwnUpload, SettlesAsWithoutTheSyncOnDemandThatWaitsBehindIt) {
  TestServer server;
  Device device(server, {30, 5000});
  FinishTheKitchen();
  device.Sync();
  Device::Reach({30, 4000});
  // The rooms are not loaded again until the upload has left.
  device.Restart();
  device.cloud().SynchronizeIfPossible();
  ASSERT_TRUE(device.cloud().isSynchronizationInProgress());
  SyncOnDemand();
  Device::Reach({30, 3500});
  DamageWhileRunning(device, "r.bytes");
  EXPECT_EQ(RoomsFinishedHere(), 0);
  SettleRequests(device);
  device.Sync();
  EXPECT_EQ(RoomsFinishedHere(), 1);
  ExpectKeptEverywhere(device, server, {30, 3500});
  EXPECT_EQ(RoomsFinishedOnServer(server), 1);
}

// The device has never entered a room, and another device has finished the kitchen since. The rule keeps this
// device's copy, which has more stages, and the agreed copy then holds the other device's rooms: this
// device's rooms, never written, are no loss, so the copy that goes up is this device's whole.
TEST(CloudSaveOfAKeptCopy, GoesUpWholeWhereTheCloudHoldsAFileThatThisDeviceNeverWrote) {
  TestServer server;
  Device device(server, {30, 5000});
  ASSERT_FALSE(NXFileIO::instance().FileExists(RoomsBackend::filename));
  device.Sync();
  AnotherDeviceUploadsMeanwhile(device, server, {30, 5000}, FinishTheKitchen);
  Device::Reach({32, 5000});
  device.Sync();
  SettleRequests(device);
  EXPECT_EQ(device.log.Count("starts afresh"), 0);
  EXPECT_EQ(RoomsFinishedHere(), 0);
  ExpectKeptEverywhere(device, server, {32, 5000});
  EXPECT_EQ(RoomsFinishedOnServer(server), 0);
}

// The device stopped with bookkeeping as the previous version kept it, which knew a change only by its mark,
// and another device uploaded since: with no change here, the first sync takes that copy whole, and with one,
// the rule decides, as before.
TEST(CloudSaveOfAnUpgradedDevice, SettlesAsBeforeAtItsFirstSync) {
  const std::pair<Progress, Progress> cases[] = {{{30, 5000}, {31, 5100}}, {{35, 5000}, {35, 5000}}};
  for (const auto& [here, expected] : cases) {
    SCOPED_TRACE(testing::PrintToString(here));
    const bool hasChanged = here != Progress{30, 5000};
    TestServer server;
    Device device(server, {30, 5000});
    device.Sync();
    AsAnEarlierVersionUploadedIt(server);
    Device::Reach(here);
    device.Stop();
    UploadFromAnotherDevice(server, {31, 5100});
    ChangeBookkeeping(device, [&](ProtoModels::SnapshotSyncInfo& previous) {
      EXPECT_EQ(previous.localGuid != previous.serverAcceptedGuid, hasChanged);
      previous.agreedFiles.clear();
      previous.agreedDigests.clear();
      AsAnEarlierVersionKeptIt(previous);
    });
    device.Start();
    device.Sync();
    SettleRequests(device);
    EXPECT_EQ(device.log.Count("shouldTakeNewServerVesion"), hasChanged ? 0 : 1);
    ExpectKeptEverywhere(device, server, expected);
  }
}

// The device takes the cloud's copy, which has more stages and two rooms: by the rule, over this device's
// copy, which has more coins, or whole, where this device changed nothing. The game dies at every step of
// taking it in turn. At the next start the device holds the one copy or the other, never a mix, and it
// settles as before, meeting no conflict where it had changed nothing.
TEST(CloudSaveOfATake, IsAllOrNothingWhereverTheGameDies) {
  for (const bool hasChanged : {true, false}) {
    const Progress here = hasChanged ? Progress{30, 9000} : Progress{30, 5000};
    for (int dying = 0;; ++dying) {
      SCOPED_TRACE(testing::Message()
                   << (hasChanged ? "by the rule" : "whole") << ", dying at operation " << dying);
      ASSERT_LT(dying, 200) << "the take never ends";
      TestServer server;
      Device device(server, {30, 5000});
      device.Sync();
      AnotherDeviceUploadsMeanwhile(device, server, {35, 4000}, FinishTheKitchenAndTheGarage);
      Device::Reach(here);
      // The answer waits until the game is to die.
      server->SetFault(Fault::Delay, "cs/");
      const int requests = server->RequestCount("cs/");
      device.cloud().SynchronizeIfPossible();
      Await(device, "the request", [&] { return server->RequestCount("cs/") > requests; });
      device.disk->FailFrom(dying);
      server->SetFault(Fault::None);
      Await(device, "the answer", [] { return !Device::cloud().isSynchronizationInProgress(); });
      EXPECT_EQ(device.log.Count("is in conflict"), hasChanged ? 1 : 0);
      const bool hasDied = device.disk->hasFailed();
      device.Stop();
      device.disk->Heal();
      device.Start();
      const std::pair<Progress, int> found{Device::progress(), RoomsFinishedHere()};
      EXPECT_THAT(found, testing::AnyOf(testing::Pair(here, 0), testing::Pair(Progress{35, 4000}, 2)));
      device.Sync();
      SettleRequests(device);
      // Once more where the device starts again with its own changed copy.
      EXPECT_EQ(device.log.Count("is in conflict"), hasChanged ? (found.first == here ? 2 : 1) : 0);
      EXPECT_EQ(RoomsFinishedHere(), 2);
      ExpectKeptEverywhere(device, server, {35, 4000});
      EXPECT_EQ(RoomsFinishedOnServer(server), 2);
      if (!hasDied) break;
    }
  }
}

// An answer that names this device's copy, and comes from the same changes, but holds other files: it is
// another copy, which the rule weighs, and this device's copy does not go up over it unweighed. The server
// holds 40 stages under that name here, and the device has 31.
TEST(CloudSaveOfItsOwnUpload, WeighsAnAnswerThatNamesItButHoldsOtherFiles) {
  TestServer server;
  Device device(server, {30, 5000});
  device.Sync();
  Device::Reach({31, 6000});
  CutOff(device, server);
  ASSERT_EQ(OnServer(server), (Progress{31, 6000}));
  auto save = ProtoSerializer::Deserialize<ProtoModels::CloudSyncData>(*ContentsOf(SaveFileOnServer(server)));
  for (auto& file : save.files) {
    if (file.key != "st.bytes") continue;
    auto stages = ProtoIO::LoadFromBase64String<ProtoModels::Match3Stages>(file.data.value_or("")).value();
    stages.passedStages = 40;
    file.data = ProtoIO::SerializeToByte64(stages);
  }
  FileSystem{}.Write(SaveFileOnServer(server), ProtoSerializer::Serialize(save));
  device.Sync();
  SettleRequests(device);
  EXPECT_EQ(device.log.Count("is in conflict"), 1);
  ExpectKeptEverywhere(device, server, {40, 6000});
}

// A device upgraded from the bookkeeping that knew a change only by its mark, and kept no digests and no
// uploads: in step with the cloud, it takes what another device uploaded since; with a stage won since it
// last synced, it meets that upload by the rule, which keeps its own copy here.
TEST(CloudSaveOfAnUpgradedDevice, SettlesAsTheEarlierBookkeepingDidAtItsFirstSync) {
  for (const bool hasChanged : {false, true}) {
    SCOPED_TRACE(hasChanged ? "a stage won since" : "in step");
    TestServer server;
    Device device(server, {30, 5000});
    device.Sync();
    AsAnEarlierVersionUploadedIt(server);
    if (hasChanged) {
      server.Stop();
      Device::Reach({31, 5000});
      device.Sync();
      server.Start();
    }
    device.Stop();
    UploadFromAnotherDevice(server, {30, 5500}, FinishTheKitchen);
    ChangeBookkeeping(device, [&](ProtoModels::SnapshotSyncInfo& earlier) {
      EXPECT_EQ(earlier.localGuid != earlier.serverAcceptedGuid, hasChanged);
      earlier = AsThePreviousVersionKeptIt(earlier);
    });
    device.Start();
    NXPlayerSettings::instance().SetCanCloudSync(true);
    device.Sync();
    SettleRequests(device);
    EXPECT_EQ(device.log.Count("is in conflict"), hasChanged ? 1 : 0);
    EXPECT_EQ(RoomsFinishedHere(), hasChanged ? 0 : 1);
    ExpectKeptEverywhere(device, server, hasChanged ? Progress{31, 5000} : Progress{30, 5500});
  }
}

// Bookkeeping that holds the digest of a file that the game no longer syncs, known or not: that file is no
// change, so a start that changed nothing takes what another device uploaded since.
TEST(CloudSaveAtAStart, PassesOverTheDigestOfAFileThatIsNoLongerSynced) {
  for (const char* digest : {"", "0123"}) {
    SCOPED_TRACE(testing::Message() << "digest \"" << digest << "\"");
    TestServer server;
    Device device(server, {30, 5000});
    device.Sync();
    device.Stop();
    UploadFromAnotherDevice(server, {30, 5000}, FinishTheKitchen);
    ChangeBookkeeping(device, [&](ProtoModels::SnapshotSyncInfo& info) {
      info.agreedFiles.push_back("gone.bytes");
      info.agreedDigests.push_back(digest);
    });
    device.Start();
    NXPlayerSettings::instance().SetCanCloudSync(true);
    device.Sync();
    EXPECT_EQ(RoomsFinishedHere(), 1);
    ExpectKeptEverywhere(device, server, {30, 5000});
    EXPECT_EQ(RoomsFinishedOnServer(server), 1);
  }
}

}  // namespace
}  // namespace rivetta
