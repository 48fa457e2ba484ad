// What a copy of the save comes from decides how it is met, whatever the server's numbers say: a server put
// back from an older copy, answers lost again and again, a login to another account and back, bookkeeping of
// an earlier version, the clock moved, and a record of an upload that cannot be written.
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/FileSystem.h"
#include "engine/platform/TextEncoding.h"
#include "rooms/state/RoomsBackend.h"
#include "services/backend/NXServerRequestsBackend.h"
#include "services/backend/requests/AccountRequests.h"
#include "services/online/CloudDevice.h"
#include "services/online/TestServer.h"
#include "services/sync/SnapshotFiles.h"

namespace rivetta {
namespace {

using namespace std::chrono_literals;

constexpr const char* otherSocialId = "social-9902";

void FinishTheGarage() { RoomsBackend::instance().GetRoom("garage")->SetIsPassed(true); }
// Without adding the room to the rooms' record, which would be a change.
bool HasPassed(std::string_view room) {
  const auto* model = RoomsBackend::instance().GetRoomModel(room);
  return model && model->isPassed;
}
bool HasTheKitchen() { return HasPassed("kitchen"); }
bool HasTheGarage() { return HasPassed("garage"); }

// As the login screen does: the player's file names the account, and the id is asked for again.
void LogInAs(const std::string& socialId) {
  NXPlayerSettings::instance().model.applePlayerId = "";
  NXPlayerSettings::instance().model.facebookPlayerId = socialId;
  NXPlayerSettings::instance().Save();
  NXServerRequestsBackend::instance()->ResetCache();
}

void SyncUntilSettled(Device& device) {
  for (int round = 0; round < 4; ++round) {
    device.Sync();
    device.Step(2);
  }
}

// Another install plays on the account "Q" up to `progress`, and whatever else is asked, and settles there.
void PlayOnQ(const TestServer& server, Progress progress, const std::function<void()>& alsoPlay = {}) {
  Device onQ(server, progress);
  LogInAs(otherSocialId);
  if (alsoPlay) alsoPlay();
  SyncUntilSettled(onQ);
}

// The server's one save as it is now, to be put back later as from a backup.
struct Backup {
  std::filesystem::path file;
  std::string bytes;

  explicit Backup(const TestServer& server) : file(SaveFileOnServer(server)), bytes(*ContentsOf(file)) {}
  void PutBack() const { FileSystem{}.Write(file, bytes); }
};

// The kitchen bought on one device, and the progress, are in the device's files and on the server alike.
void ExpectTheKitchenKeptEverywhere(Device& device, const TestServer& server, Progress progress) {
  EXPECT_TRUE(HasTheKitchen());
  ExpectKeptEverywhere(device, server, progress);
  EXPECT_EQ(RoomsFinishedOnServer(server), 1);
}

// Both devices were in step with 30 stages and 6,000 coins when the server was put back to 5,000. The other
// device bought the kitchen then, for 1,000, and its copy went up over the older one. The first changed
// nothing: the copy that it meets comes from its own, so it takes it whole.
TEST(CloudSaveByDescent, TakesWhatCameFromItsCopyOverAServerPutBack) {
  TestServer server;
  Device device(server, {30, 5000});
  device.Sync();
  const Backup backup(server);
  Device::Reach({30, 5500});
  device.Sync();
  Device::Reach({30, 6000});
  device.Sync();
  device.Stop();
  {
    Device other(server, {0, 100});
    SyncUntilSettled(other);
    ASSERT_EQ(Device::progress(), (Progress{30, 6000}));
    backup.PutBack();
    FinishTheKitchen();
    Device::Reach({30, 5000});
    SyncUntilSettled(other);
  }
  device.Start();
  SyncUntilSettled(device);
  ExpectTheKitchenKeptEverywhere(device, server, {30, 5000});
}

// The server was put back to the copy before the device's win, of 31 stages, and another device, still at
// that copy, uploaded twice over it, so its number is past this device's. The device, which changed nothing
// since, is stopped.
void OvertakeAfterAServerPutBack(Device& device, const TestServer& server) {
  device.Sync();
  const Backup backup(server);
  device.Stop();
  std::optional<Device> other(std::in_place, server, Progress{0, 100});
  SyncUntilSettled(*other);
  other->Stop();
  device.Start();
  Device::Reach({31, 5050});
  device.Sync();
  backup.PutBack();
  device.Stop();
  other->Start();
  Device::Reach({30, 5200});
  other->Sync();
  Device::Reach({30, 5400});
  other->Sync();
  ASSERT_EQ(OnServer(server), (Progress{30, 5400}));
  // Its log would take the first device's lines.
  other.reset();
}

// The two went their own ways since that copy: the rule weighs them, and keeps the stage.
TEST(CloudSaveByDescent, WeighsACopyThatWentItsOwnWayPastItsNumber) {
  TestServer server;
  Device device(server, {30, 5000});
  OvertakeAfterAServerPutBack(device, server);
  device.Start();
  SyncUntilSettled(device);
  EXPECT_EQ(device.log.Count("is in conflict"), 1);
  ExpectKeptEverywhere(device, server, {31, 5050});
}

// One device: the server was put back to a copy before its last upload, and it then bought the kitchen. That
// copy is one that this device's comes from, so the purchase goes up over it.
TEST(CloudSaveByDescent, GoesUpOverAServerPutBackToACopyItCameFrom) {
  TestServer server;
  Device device(server, {30, 5000});
  device.Sync();
  const Backup backup(server);
  Device::Reach({30, 5500});
  device.Sync();
  backup.PutBack();
  FinishTheKitchen();
  Device::Reach({30, 4500});
  SyncUntilSettled(device);
  EXPECT_EQ(device.log.Count("is in conflict"), 0);
  ExpectTheKitchenKeptEverywhere(device, server, {30, 4500});
}

// Sixteen uploads, each with a coin more, whose answers are all lost: the server kept the first and refused
// the others. Then the kitchen, bought for 1,000: the server's copy is one that this device's comes from,
// however many uploads were lost since.
TEST(CloudSaveByDescent, GoesUpOverItsOwnUploadWhateverNumberOfAnswersWasLost) {
  TestServer server;
  Device device(server, {30, 5000});
  device.Sync();
  for (int coins = 5001; coins <= 5016; ++coins) {
    Device::Reach({30, coins});
    CutOff(device, server);
  }
  ASSERT_EQ(OnServer(server), (Progress{30, 5001}));
  FinishTheKitchen();
  Device::Reach({30, 4016});
  SyncUntilSettled(device);
  EXPECT_EQ(device.log.Count("is in conflict"), 0);
  EXPECT_TRUE(HasTheKitchen());
  ExpectKeptEverywhere(device, server, {30, 4016});
}

// An account "Q" whose copy has 40 stages and 9,500 coins, and a device on the account "P" with 40 and
// 9,000, whose eleventh upload, of them, reached the server while its answer was lost; then a login to Q,
// where the rule takes Q's copy.
struct AccountSwitch {
  TestServer server;
  std::optional<Device> onQ;
  std::optional<Device> device;

  AccountSwitch() {
    onQ.emplace(server, Progress{40, 9500});
    LogInAs(otherSocialId);
    SyncUntilSettled(*onQ);
    onQ->Stop();
    device.emplace(server, Progress{40, 5000});
    device->Sync();
    // P's numbers run well ahead of Q's.
    for (int coins = 5100; coins <= 6000; coins += 100) {
      Device::Reach({40, coins});
      device->Sync();
    }
    Device::Reach({40, 9000});
    CutOff(*device, server);
    LogInAs(otherSocialId);
    SyncUntilSettled(*device);
  }
};

// Another device on Q buys the kitchen since: the first device meets a copy that comes from its own, takes it
// whole, and sends nothing while it changes nothing.
TEST(CloudSaveByDescent, MeetsAnotherAccountWithThatAccountsBookkeeping) {
  AccountSwitch accounts;
  Device& device = *accounts.device;
  ASSERT_EQ(Device::progress(), (Progress{40, 9500}));
  device.Stop();
  accounts.onQ->Start();
  FinishTheKitchen();
  Device::Reach({40, 8500});
  SyncUntilSettled(*accounts.onQ);
  accounts.onQ->Stop();
  device.Start();
  SyncUntilSettled(device);
  EXPECT_TRUE(HasTheKitchen());
  EXPECT_EQ(Device::progress(), (Progress{40, 8500}));
  const int updates = accounts.server->RequestCount("cs/update");
  SyncUntilSettled(device);
  EXPECT_EQ(accounts.server->RequestCount("cs/update"), updates);
  device.Restart();
  EXPECT_TRUE(HasTheKitchen());
  EXPECT_EQ(Device::progress(), (Progress{40, 8500}));
}

// The device buys the garage on Q for 1,000 and logs in to P again. P's copy, with more coins, did not come
// from what the device holds now: the rule weighs them, and P's copy is taken.
TEST(CloudSaveByDescent, MeetsTheFirstAccountAgainByTheRule) {
  AccountSwitch accounts;
  Device& device = *accounts.device;
  FinishTheGarage();
  Device::Reach({40, 8500});
  SyncUntilSettled(device);
  LogInAs(TestServer::socialId);
  SyncUntilSettled(device);
  EXPECT_EQ(device.log.Count("is in conflict"), 2);
  EXPECT_FALSE(HasTheGarage());
  EXPECT_EQ(Device::progress(), (Progress{40, 9000}));
  device.Stop();
  Device onP(accounts.server, {0, 100});
  SyncUntilSettled(onP);
  EXPECT_FALSE(HasTheGarage());
  EXPECT_EQ(Device::progress(), (Progress{40, 9000}));
}

// A device that took P's copy logs in to Q, whose copy has fewer stages: the rule keeps the device's, which
// goes up there. Meanwhile another device on P buys the kitchen for 1,000. Back on P, having played nothing,
// the device's files hold just the copy that they held when it left, so it takes P's copy whole, where the
// rule would keep its own, with more coins. On Q again it holds P's copy, which Q's meets by the rule.
TEST(CloudSaveByDescent, ReturnsUnchangedToTheCopyItLeftWhateverItMetOnAnotherAccount) {
  TestServer server;
  PlayOnQ(server, {10, 500});
  UploadFromAnotherDevice(server, {30, 5000});
  Device device(server, {0, 100});
  SyncUntilSettled(device);
  ASSERT_EQ(Device::progress(), (Progress{30, 5000}));
  LogInAs(otherSocialId);
  SyncUntilSettled(device);
  const int meetings = device.log.Count("is in conflict");
  ASSERT_EQ(Device::progress(), (Progress{30, 5000}));
  AnotherDeviceUploadsMeanwhile(device, server, {30, 4000}, FinishTheKitchen);
  LogInAs(TestServer::socialId);
  SyncUntilSettled(device);
  EXPECT_EQ(device.log.Count("is in conflict"), meetings);
  EXPECT_TRUE(HasTheKitchen());
  EXPECT_EQ(Device::progress(), (Progress{30, 4000}));
  device.Stop();
  {
    Device onP(server, {0, 100});
    SyncUntilSettled(onP);
    EXPECT_TRUE(HasTheKitchen());
    EXPECT_EQ(Device::progress(), (Progress{30, 4000}));
  }
  device.Start();
  LogInAs(otherSocialId);
  SyncUntilSettled(device);
  EXPECT_EQ(device.log.Count("is in conflict"), meetings + 1);
}

// On P, at 30 stages, the kitchen is bought for 1,000 coins and goes up; then the rooms start afresh and the
// player logs in to Q, whose rooms have the garage, before the next sync, and plays on to `played` there.
void LoseTheRoomsOnTheWayToQ(Device& device, Progress played) {
  FinishTheKitchen();
  Device::Reach({30, 4000});
  SyncUntilSettled(device);
  Damage(device, "r.bytes");
  device.Start();
  LogInAs(otherSocialId);
  SyncUntilSettled(device);
  EXPECT_TRUE(HasTheGarage());
  Device::Reach(played);
  SyncUntilSettled(device);
}

// As above, and the player logs in to P again, which gives its rooms back.
void ComeBackToPForItsRooms(Device& device) {
  LoseTheRoomsOnTheWayToQ(device, {30, 4000});
  LogInAs(TestServer::socialId);
  SyncUntilSettled(device);
}

// The rooms of P, with the kitchen, start afresh, and the player logs in to Q, with the garage, before the
// next sync: Q's rooms are taken in their place and the rule keeps the rest, with more stages, which goes up
// to Q. Back on P, having played nothing on Q or having won coins there, the device takes P's rooms again
// before anything goes up, where P's copy was replaced by its files, with Q's rooms, as one that came from
// it.
TEST(CloudSaveByDescent, TakesAPartThatStartedAfreshFromTheAccountItWasLostOnWhenItReturns) {
  for (const bool playsOnQ : {false, true}) {
    SCOPED_TRACE(playsOnQ ? "coins won on Q" : "nothing played on Q");
    TestServer server;
    PlayOnQ(server, {10, 500}, FinishTheGarage);
    Device device(server, {30, 5000});
    const Progress played{30, playsOnQ ? 4100 : 4000};
    LoseTheRoomsOnTheWayToQ(device, played);
    LogInAs(TestServer::socialId);
    SyncUntilSettled(device);
    EXPECT_TRUE(HasTheKitchen());
    EXPECT_FALSE(HasTheGarage());
    device.Stop();
    Device onP(server, {0, 100});
    SyncUntilSettled(onP);
    EXPECT_TRUE(HasTheKitchen());
    EXPECT_FALSE(HasTheGarage());
    EXPECT_EQ(Device::progress(), played);
  }
}

// A fresh install's look at an account's copy: its progress and whether it has the kitchen and the garage.
struct Seen {
  Progress progress;
  bool hasTheKitchen = false;
  bool hasTheGarage = false;

  bool operator==(const Seen&) const = default;
  friend void PrintTo(const Seen& seen, std::ostream* out) {
    PrintTo(seen.progress, out);
    *out << (seen.hasTheKitchen ? ", the kitchen" : "") << (seen.hasTheGarage ? ", the garage" : "");
  }
};

Seen SeenHere() { return {Device::progress(), HasTheKitchen(), HasTheGarage()}; }

Seen SeenOn(const TestServer& server, const std::string& socialId) {
  Device look(server, {0, 100});
  LogInAs(socialId);
  SyncUntilSettled(look);
  return SeenHere();
}

// Back on P, the device and P's copy hold P's rooms, with the kitchen, and `progress`; Q's copy holds the
// garage still.
void ExpectBackOnPWithEachAccountsRooms(Device& device, const TestServer& server, Progress progress) {
  LogInAs(TestServer::socialId);
  SyncUntilSettled(device);
  EXPECT_EQ(SeenHere(), (Seen{progress, true, false}));
  device.Stop();
  EXPECT_EQ(SeenOn(server, TestServer::socialId), (Seen{progress, true, false}));
  EXPECT_TRUE(SeenOn(server, otherSocialId).hasTheGarage);
}

// As above, P's rooms, with the kitchen, start afresh before a login to Q, with the garage, and the device
// comes back to P, which gives its rooms back. The copy that went up to Q holds Q's rooms beside P's other
// parts, so neither account's copy of the rooms may replace the other's unweighed later on: not P's by a copy
// that the device takes from Q, on Q again and back, nor Q's by the device's copy, with P's rooms, from P.
TEST(CloudSaveByDescent, KeepsEachAccountsPartThatWasOwedWhenItGoesBackAndForth) {
  struct Case {
    const char* what;
    Progress played;
    std::function<void(Device&)> then;
    std::string socialId;
    Seen seen;
  };
  const std::vector<Case> cases{{"to Q and back to P again",
                                 {30, 4000},
                                 [](Device& device) {
                                   LogInAs(otherSocialId);
                                   SyncUntilSettled(device);
                                   LogInAs(TestServer::socialId);
                                   SyncUntilSettled(device);
                                 },
                                 TestServer::socialId,
                                 {{30, 4000}, true, false}},
                                {"coins won on Q, 200 spent on P, then to Q again",
                                 {30, 4100},
                                 [](Device& device) {
                                   Device::Reach({30, 3900});
                                   SyncUntilSettled(device);
                                   LogInAs(otherSocialId);
                                   SyncUntilSettled(device);
                                 },
                                 otherSocialId,
                                 {{30, 4100}, false, true}}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    TestServer server;
    PlayOnQ(server, {10, 500}, FinishTheGarage);
    Device device(server, {30, 5000});
    LoseTheRoomsOnTheWayToQ(device, test.played);
    LogInAs(TestServer::socialId);
    SyncUntilSettled(device);
    ASSERT_EQ(SeenHere(), (Seen{test.played, true, false}));
    test.then(device);
    EXPECT_EQ(SeenHere(), test.seen);
    device.Stop();
    EXPECT_EQ(SeenOn(server, test.socialId), test.seen);
  }
}

// As above, back on P, which gives its rooms back, the device goes on to Q, where it takes Q's copy, with Q's
// rooms, without holding again the copy that it left there: 200 coins spent on P had not gone up, and the
// rule takes Q's copy, with more; or the device went to a third account and back to P first. Q's copy comes
// from P's without P's rooms, so back on P the device is still given those: where nothing was owed any more,
// Q's rooms went up over P's, as a copy that came from them.
TEST(CloudSaveByDescent, GivesBackThePartOwedAfterTakingTheOtherAccountsCopy) {
  struct Case {
    const char* what;
    Progress onP;
    std::vector<std::string> logins;
  };
  const std::string third = "social-7703";
  const std::vector<Case> cases{{"200 spent on P, not gone up, then to Q", {30, 3800}, {otherSocialId}},
                                {"to Q, a third account and P, then to Q",
                                 {30, 4000},
                                 {otherSocialId, third, TestServer::socialId, otherSocialId}}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    TestServer server;
    PlayOnQ(server, {10, 500}, FinishTheGarage);
    Device device(server, {30, 5000});
    ComeBackToPForItsRooms(device);
    Device::Reach(test.onP);
    for (const std::string& socialId : test.logins) {
      LogInAs(socialId);
      SyncUntilSettled(device);
    }
    ExpectBackOnPWithEachAccountsRooms(device, server, {30, 4000});
  }
}

// As any request of the game's that carries the id does: the id of the account logged in to is known before
// the next sync.
void AskForTheId(Device& device) {
  const auto id = std::make_shared<IdRequest>();
  NXServerRequestsBackend::instance()->ExecuteRequestWithPid(id, nullptr);
  Await(device, "the id", [&] { return id->status != RequestStatus::NotSent; });
}

// P's rooms, with the kitchen, have gone up, and the player logs in to Q, with the garage: the id of Q is
// known, but the sync that follows fails. The rooms start afresh before the next one, while the files are
// still P's copy, so they were P's rooms: on Q, Q's are taken and the rule keeps the rest, and back on P, P's
// are given back. Where they counted as lost on Q alone, Q's rooms went up over P's, as a copy that came from
// them.
TEST(CloudSaveByDescent, GivesBackAPartLostAfterALoginBeforeTheOtherAccountAnswered) {
  TestServer server;
  PlayOnQ(server, {10, 500}, FinishTheGarage);
  Device device(server, {30, 5000});
  FinishTheKitchen();
  Device::Reach({30, 4000});
  SyncUntilSettled(device);
  LogInAs(otherSocialId);
  AskForTheId(device);
  server->SetFault(Fault::Status500, "/cs/");
  device.Sync();
  server->SetFault(Fault::None);
  Damage(device, "r.bytes");
  device.Start();
  SyncUntilSettled(device);
  EXPECT_EQ(SeenHere(), (Seen{{30, 4000}, false, true}));
  ExpectBackOnPWithEachAccountsRooms(device, server, {30, 4000});
}

// The device's copy, with 30 stages, goes up unchanged to Q, which holds none, and back on P it is P's copy
// still. The rooms start afresh on P after P has answered, so they are P's alone: P's are given back, the
// kitchen is bought there for 1,000 coins, and on the return to Q both go up over Q's copy, which the
// device's comes from. Where the lost rooms counted as owed by Q too, Q's were taken over the kitchen, and Q
// kept the payment without the room.
TEST(CloudSaveByDescent, OwesNoPartToTheAccountLeftOnceTheAccountInPlayHasAnswered) {
  TestServer server;
  Device device(server, {30, 5000});
  SyncUntilSettled(device);
  LogInAs(otherSocialId);
  SyncUntilSettled(device);
  LogInAs(TestServer::socialId);
  SyncUntilSettled(device);
  Damage(device, "r.bytes");
  device.Start();
  SyncUntilSettled(device);
  FinishTheKitchen();
  Device::Reach({30, 4000});
  SyncUntilSettled(device);
  EXPECT_EQ(SeenHere(), (Seen{{30, 4000}, true, false}));
  LogInAs(otherSocialId);
  SyncUntilSettled(device);
  EXPECT_EQ(SeenHere(), (Seen{{30, 4000}, true, false}));
  device.Stop();
  EXPECT_EQ(SeenOn(server, otherSocialId), (Seen{{30, 4000}, true, false}));
}

// As above, back on P, which gives its rooms back, the device finishes the garage there, and the player logs
// in to Q before it goes up, and back to P. The garage is a change of P's rooms, which Q's copy of them, owed
// on the return to Q, does not replace unweighed: it meets Q's copy by the rule, which keeps it at equal
// coins, and goes up to P on the return. Whether a sync asks for the id as it goes, or the id is known before
// it, or the garage went up to P before the login and was refused, or stored with its answer lost: P's cloud
// has not answered that it holds the garage, so Q's rooms do not replace it.
TEST(CloudSaveByDescent, KeepsAChangeOfAPartOwedByTheOtherAccountThroughALoginBeforeItWentUp) {
  enum class Order { idWithTheSync, idFirst, refusedFirst, answerLostFirst };
  for (const Order order :
       {Order::idWithTheSync, Order::idFirst, Order::refusedFirst, Order::answerLostFirst}) {
    SCOPED_TRACE(order == Order::idWithTheSync  ? "the id asked for with the sync"
                 : order == Order::idFirst      ? "the id known before the sync"
                 : order == Order::refusedFirst ? "the garage refused by P before the login"
                                                : "the garage stored by P before the login, its answer lost");
    TestServer server;
    PlayOnQ(server, {10, 500}, FinishTheGarage);
    Device device(server, {30, 5000});
    ComeBackToPForItsRooms(device);
    EXPECT_EQ(SeenHere(), (Seen{{30, 4000}, true, false}));
    FinishTheGarage();
    if (order == Order::refusedFirst || order == Order::answerLostFirst) {
      server->SetFault(order == Order::refusedFirst ? Fault::Status500 : Fault::CutOff, "cs/update");
      device.Sync();
      server->SetFault(Fault::None);
    }
    for (const std::string& socialId : {std::string(otherSocialId), std::string(TestServer::socialId)}) {
      LogInAs(socialId);
      if (order == Order::idFirst) AskForTheId(device);
      SyncUntilSettled(device);
    }
    EXPECT_EQ(SeenHere(), (Seen{{30, 4000}, true, true}));
    device.Stop();
    EXPECT_EQ(SeenOn(server, TestServer::socialId), (Seen{{30, 4000}, true, true}));
  }
}

// P's rooms, with the kitchen, start afresh on the way to Q, and the coins won on Q go up there and are
// refused, or their answer is lost, stored by the server: what became of them there says nothing of the
// rooms, which still hold just what Q's cloud answered, so the return to P takes P's from P's copy all the
// same, with the coins beside them.
TEST(CloudSaveByDescent, TakesTheOwedPartBackWhateverBecameOfTheLastUploadToTheOtherAccount) {
  for (const Fault fault : {Fault::Status500, Fault::CutOff}) {
    SCOPED_TRACE(fault == Fault::Status500 ? "refused" : "its answer lost");
    TestServer server;
    PlayOnQ(server, {10, 500}, FinishTheGarage);
    Device device(server, {30, 5000});
    LoseTheRoomsOnTheWayToQ(device, {30, 4000});
    Device::Reach({30, 4100});
    server->SetFault(fault, "cs/update");
    device.Sync();
    server->SetFault(Fault::None);
    ExpectBackOnPWithEachAccountsRooms(device, server, {30, 4100});
  }
}

// As above, and back on P having played nothing on Q, the device holds just what P's copy holds, so it sends
// nothing: a second device, which took P's copy meanwhile and then buys the garage for 500 coins there, goes
// up over it. Where the return counted as a change, its copy went up first and the rule undid the purchase.
TEST(CloudSaveByDescent, ComesBackWithTheOwedPartAsNoChange) {
  TestServer server;
  PlayOnQ(server, {10, 500}, FinishTheGarage);
  Device device(server, {30, 5000});
  LoseTheRoomsOnTheWayToQ(device, {30, 4000});
  device.Stop();
  {
    Device other(server, {0, 100});
    SyncUntilSettled(other);
    other.Stop();
    device.Start();
    LogInAs(TestServer::socialId);
    SyncUntilSettled(device);
    EXPECT_EQ(SeenHere(), (Seen{{30, 4000}, true, false}));
    device.Stop();
    other.Start();
    FinishTheGarage();
    Device::Reach({30, 3500});
    SyncUntilSettled(other);
    EXPECT_EQ(SeenHere(), (Seen{{30, 3500}, true, true}));
  }
  EXPECT_EQ(SeenOn(server, TestServer::socialId), (Seen{{30, 3500}, true, true}));
}

// A device and the server come from an earlier version, which numbered each account's snapshots from 0: Q's
// copy, of another install, holds 40 stages and is number 0; P's holds 30 and is number 1. The device logs
// in to Q, before or after it sends coins won on P: Q's copy does not come from what the device holds,
// whatever the numbers, so the rule weighs them and takes Q's; and back on P, P's copy is met by the rule.
TEST(CloudSaveByDescent, MeetsAnotherAccountsCopyOfAnEarlierVersionByTheRule) {
  for (const bool sendsFirst : {true, false}) {
    SCOPED_TRACE(sendsFirst ? "coins sent on P first" : "logged in to Q first");
    TestServer server;
    PlayOnQ(server, {40, 9500});
    Device device(server, {30, 5000});
    device.Sync();
    Device::Reach({30, 5100});
    device.Sync();
    AsAnEarlierVersionUploadedIt(server);
    device.Stop();
    ChangeBookkeeping(device, AsAnEarlierVersionKeptIt);
    device.Start();
    if (sendsFirst) {
      Device::Reach({30, 5590});
      device.Sync();
    }
    LogInAs(otherSocialId);
    SyncUntilSettled(device);
    EXPECT_EQ(device.log.Count("is in conflict"), 1);
    EXPECT_EQ(Device::progress(), (Progress{40, 9500}));
    device.Stop();
    {
      Device onQ(server, {0, 100});
      LogInAs(otherSocialId);
      SyncUntilSettled(onQ);
      EXPECT_EQ(Device::progress(), (Progress{40, 9500}));
    }
    device.Start();
    LogInAs(TestServer::socialId);
    SyncUntilSettled(device);
    EXPECT_EQ(device.log.Count("is in conflict"), 2);
    EXPECT_EQ(Device::progress(), (Progress{40, 9500}));
  }
}

// A device whose bookkeeping is of the version that knew a snapshot by its mark alone, and kept no list of
// the files it held, has never written the rooms: its first sync fails, then it buys the kitchen.
TEST(CloudSaveByDescent, UpgradesTheEarliestBookkeepingWithoutStartingAfreshWhatWasNeverWritten) {
  TestServer server;
  Device device(server, {30, 5000});
  ASSERT_FALSE(NXFileIO::instance().FileExists(RoomsBackend::filename));
  device.Sync();
  AsAnEarlierVersionUploadedIt(server);
  device.Stop();
  ChangeBookkeeping(device, [](ProtoModels::SnapshotSyncInfo& earlier) {
    earlier = {.localSnapVersion = earlier.localSnapVersion,
               .localGuid = earlier.localGuid,
               .serverSnapSentVersion = -1,
               .serverSnapAcceptedVersion = earlier.serverSnapAcceptedVersion,
               .serverAcceptedGuid = earlier.serverAcceptedGuid};
  });
  device.Start();
  server->SetFault(Fault::Status500, "cs/");
  device.Sync();
  server->SetFault(Fault::None);
  FinishTheKitchen();
  Device::Reach({30, 4000});
  SyncUntilSettled(device);
  ExpectTheKitchenKeptEverywhere(device, server, {30, 4000});
}

// Today's bookkeeping, which remembered an upload whose answer was lost: the server holds that upload, and
// what was bought since goes up over it.
TEST(CloudSaveByDescent, UpgradesTheBookkeepingThatRememberedUploads) {
  TestServer server;
  Device device(server, {30, 5000});
  device.Sync();
  Device::Reach({30, 6000});
  CutOff(device, server);
  AsAnEarlierVersionUploadedIt(server);
  device.Stop();
  const auto stored =
      ProtoSerializer::Deserialize<ProtoModels::CloudSyncData>(*ContentsOf(SaveFileOnServer(server)));
  ChangeBookkeeping(device, [&](ProtoModels::SnapshotSyncInfo& earlier) {
    earlier.serverSnapSentVersion = stored.snapshotId;
    earlier.serverSentGuid = stored.snapshotGUID;
    AsAnEarlierVersionKeptIt(earlier);
  });
  device.Start();
  FinishTheKitchen();
  Device::Reach({30, 5000});
  SyncUntilSettled(device);
  EXPECT_EQ(device.log.Count("is in conflict"), 0);
  ExpectKeptEverywhere(device, server, {30, 5000});
  EXPECT_EQ(RoomsFinishedOnServer(server), 1);
}

// The previous version knew each file by the digest of all of its bytes, the login included, and an upload by
// the digest of those digests: as it knew the files of the server's save.
std::vector<std::string> DigestsAsThePreviousVersionKnewThem(const ProtoModels::CloudSyncData& save) {
  std::vector<std::string> digests;
  for (const auto& file : save.files) digests.push_back(SnapshotFiles::DigestOf(*FromBase64(*file.data)));
  return digests;
}

// Both devices were in step when the other bought the kitchen, and this one, which changed nothing since,
// starts with the previous version's bookkeeping, which knew the player's file with its login: in step, or
// with its last upload, of 6,000 coins, on the server while its answer was lost, which the other device took
// and bought the kitchen over. It takes that copy whole, where it counted itself changed and the rule kept
// its own, with more coins.
TEST(CloudSaveByDescent, UpgradesThePreviousBookkeepingOfADeviceThatChangedNothing) {
  for (const bool isAnswerLost : {false, true}) {
    SCOPED_TRACE(isAnswerLost ? "its last upload's answer lost" : "in step");
    TestServer server;
    Device device(server, {30, 5000});
    device.Sync();
    if (isAnswerLost) {
      Device::Reach({30, 6000});
      CutOff(device, server);
    }
    AsAnEarlierVersionUploadedIt(server);
    device.Stop();
    const auto stored = SaveOnServer(server);
    const std::vector<std::string> digests = DigestsAsThePreviousVersionKnewThem(stored);
    ChangeBookkeeping(device, [&](ProtoModels::SnapshotSyncInfo& previous) {
      AsAnEarlierVersionKeptIt(previous);
      if (isAnswerLost) {
        previous.serverSnapSentVersion = stored.snapshotId;
        previous.serverSentGuid = stored.snapshotGUID;
        previous.serverSentContent = SnapshotFiles::DigestOf(fmt::format("{}", fmt::join(digests, "\n")));
      } else {
        ASSERT_EQ(previous.agreedFiles.size(), digests.size());
        previous.agreedDigests = digests;
      }
    });
    const Progress bought{30, isAnswerLost ? 5000 : 4000};
    UploadFromAnotherDevice(server, bought, FinishTheKitchen);
    device.Start();
    SyncUntilSettled(device);
    EXPECT_EQ(device.log.Count("is in conflict"), 0);
    ExpectTheKitchenKeptEverywhere(device, server, bought);
  }
}

// The device logs in again, which saves the player's file with its login, after another device bought the
// kitchen for 1,000: a login is no change, so the device takes that copy whole, where the rule would keep its
// own, with more coins.
TEST(CloudSaveByDescent, TakesAnotherDevicesCopyWholeAfterALogin) {
  TestServer server;
  Device device(server, {30, 5000});
  device.Sync();
  AnotherDeviceUploadsMeanwhile(device, server, {30, 4000}, FinishTheKitchen);
  LogInAs(TestServer::socialId);
  SyncUntilSettled(device);
  EXPECT_EQ(device.log.Count("is in conflict"), 0);
  EXPECT_TRUE(HasTheKitchen());
  ExpectKeptEverywhere(device, server, {30, 4000});
}

// An answer that says it comes from changes that no device makes is refused whole, with one warning, and the
// device keeps its copy.
TEST(CloudSaveByDescent, RefusesAnAnswerWhoseDescentIsMalformed) {
  struct Case {
    const char* what;
    std::vector<std::string> writers;
    std::vector<int64_t> changes;
  };
  std::vector<Case> cases{{"more writers than counts", {"a", "b"}, {1}},
                          {"a count of none", {"a"}, {0}},
                          {"a count below none", {"a"}, {-3}},
                          {"a writer twice", {"a", "a"}, {1, 2}},
                          {"a writer without a name", {""}, {1}},
                          {"a writer with a name too long", {std::string(200, 'w')}, {1}}};
  Case many{"more writers than any device makes", {}, {}};
  for (int writer = 0; writer <= 1024; ++writer) {
    many.writers.push_back(fmt::format("w{}", writer));
    many.changes.push_back(1);
  }
  cases.push_back(many);
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    TestServer server;
    Device device(server, {30, 5000});
    device.Sync();
    ProtoModels::CloudSyncData answer =
        ProtoSerializer::Deserialize<ProtoModels::CloudSyncData>(*ContentsOf(SaveFileOnServer(server)));
    answer.snapshotId += 5;
    answer.snapshotGUID = "theirs";
    answer.writers = test.writers;
    answer.changes = test.changes;
    server->SetAnswer("/cs/get", ProtoSerializer::Serialize(answer));
    device.Sync();
    EXPECT_EQ(device.log.Count("what it says it comes from is malformed"), 1);
    EXPECT_EQ(Device::progress(), (Progress{30, 5000}));
  }
}

// The server keeps a copy that says it holds more of this device's changes than it made, as one damaged or
// forged on the way may, and the device takes it. Its changes from then on still go up, where each one held
// fewer of its changes than that copy, was refused, and was undone by the copy.
TEST(CloudSaveByDescent, GoesOnUploadingAfterACopyClaimsMoreOfItsChangesThanItMade) {
  for (const int64_t claimed : {int64_t{1000}, std::numeric_limits<int64_t>::max()}) {
    SCOPED_TRACE(claimed);
    TestServer server;
    Device device(server, {30, 5000});
    device.Sync();
    auto save = SaveOnServer(server);
    ASSERT_EQ(save.changes.size(), 1u);
    save.changes[0] = claimed;
    PutOnServer(server, save);
    device.Sync();
    Device::Reach({31, 5050});
    SyncUntilSettled(device);
    Device::Reach({32, 5100});
    SyncUntilSettled(device);
    ExpectKeptEverywhere(device, server, {32, 5100});
  }
}

// The clock is set back five days after a sync, or on by an hour: either way the pull falls due within its
// half hour.
TEST(CloudSaveByDescent, FallsDueForAPullWhateverTheClockDoes) {
  for (const auto moved : {-std::chrono::hours{24 * 5}, std::chrono::hours{1}}) {
    SCOPED_TRACE(moved.count());
    TestServer server;
    Device device(server, {30, 5000});
    device.Sync();
    NXSnapshotCloudSync::StopSyncNeeded();
    EXPECT_FALSE(NXSnapshotCloudSync::syncNeeded());
    device.clock->Advance(moved);
    device.clock->Advance(31min);
    EXPECT_TRUE(NXSnapshotCloudSync::syncNeeded());
  }
}

// The device's record of the cloud save cannot be replaced from now on.
void RecordCannotBeWritten(Device& device) {
  for (const auto& folder : {device.dataFolder, device.dataFolder / "preferences"}) {
    device.disk->unreplaceable.insert(folder / NXSnapshotCloudSync::snapshotSyncFileName);
  }
}

// Nothing went up since `updates`, with one warning, and the server still holds `held`; once the record can
// be written, the next change goes up and every copy holds it.
void SendsOnceTheRecordIsSaved(Device& device, TestServer& server, int updates, Progress held) {
  EXPECT_EQ(server->RequestCount("cs/update"), updates);
  EXPECT_EQ(device.log.Count("waits to send this device's copy until its record of it is saved"), 1);
  EXPECT_EQ(OnServer(server), held);
  device.disk->unreplaceable.clear();
  Device::Reach({31, 5100});
  Await(device, "the upload", [] { return !Device::cloud().isSynchronizationInProgress(); });
  SyncUntilSettled(device);
  ExpectKeptEverywhere(device, server, {31, 5100});
}

// The record of what an upload is cannot be written: nothing goes up, with one warning, until it is.
TEST(CloudSaveByDescent, SendsNothingBeforeTheRecordOfItIsSaved) {
  TestServer server;
  Device device(server, {30, 5000});
  device.Sync();
  RecordCannotBeWritten(device);
  const int updates = server->RequestCount("cs/update");
  Device::Reach({31, 5050});
  Device::cloud().SynchronizeIfPossible();
  PlayFor(device, 5);
  SendsOnceTheRecordIsSaved(device, server, updates, {30, 5000});
}

// Saves written behind, as the game writes them, on a slow disk: the record of an upload is still on its way
// there when the upload is made. It goes once the record is saved, with no warning, since nothing failed.
TEST(CloudSaveByDescent, WaitsForTheRecordOfAnUploadOnASlowDiskWithoutAWarning) {
  TestServer server;
  GameSetup setup = server.setup();
  setup.writesBehind = true;
  Device device(setup, {30, 5000});
  device.disk->writeDelay = 5ms;
  // The frames run on while the disk writes, so each gives it time to.
  const auto sync = [&] {
    Device::cloud().SynchronizeIfPossible();
    Await(device, "the sync", [] {
      std::this_thread::sleep_for(1ms);
      return !Device::cloud().isSynchronizationInProgress();
    });
  };
  sync();
  const int updates = server->RequestCount("cs/update");
  Device::Reach({31, 5050});
  sync();
  EXPECT_EQ(server->RequestCount("cs/update"), updates + 1);
  EXPECT_EQ(device.log.Count("waits to send this device's copy until its record of it is saved"), 0);
  device.disk->writeDelay = 0ms;
  ExpectKeptEverywhere(device, server, {31, 5050});
}

// The same where the record of what the rule kept cannot be written: that copy goes up only once it is.
TEST(CloudSaveByDescent, SendsTheCopyThatTheRuleKeepsOnceTheRecordOfItIsSaved) {
  TestServer server;
  Device device(server, {30, 5000});
  OvertakeAfterAServerPutBack(device, server);
  device.Start();
  RecordCannotBeWritten(device);
  const int updates = server->RequestCount("cs/update");
  Device::cloud().SynchronizeIfPossible();
  PlayFor(device, 5);
  EXPECT_EQ(device.log.Count("is in conflict"), 1);
  SendsOnceTheRecordIsSaved(device, server, updates, {30, 5400});
}

// A copy of the device's data, taken while it was in step with the server at 30 stages, is put back on it, or
// played on another computer, once it has won two stages more and synced. That copy wins a third, which its
// writer counts as the change that the server already holds under that count: the two are weighed, and the
// rule keeps the third stage, where the server's copy replaced it as one that came from it.
TEST(CloudSaveByDescent, WeighsTheChangesOfACopyOfItsDataAgainstItsOwn) {
  for (const bool isPutBack : {true, false}) {
    SCOPED_TRACE(isPutBack ? "put back on the device" : "played on another computer");
    TestServer server;
    Device device(server, {30, 5000});
    device.Sync();
    device.Stop();
    const TemporaryFolder copy;
    GameSetup setup = server.setup();
    setup.dataFolder = copy.path / "data";
    std::filesystem::copy(device.dataFolder, setup.dataFolder, std::filesystem::copy_options::recursive);
    device.Start();
    Device::Reach({31, 5050});
    device.Sync();
    Device::Reach({32, 5100});
    device.Sync();
    device.Stop();
    if (isPutBack) {
      std::filesystem::remove_all(device.dataFolder);
      std::filesystem::rename(setup.dataFolder, device.dataFolder);
      setup.dataFolder = device.dataFolder;
    }
    Device played(setup, {30, 5000});
    ASSERT_EQ(played.log.Count("starts afresh"), 0);
    Device::Reach({33, 5200});
    SyncUntilSettled(played);
    EXPECT_EQ(played.log.Count("is in conflict"), 1);
    ExpectKeptEverywhere(played, server, {33, 5200});
  }
}

// A copy of the device's data, as on another computer, taken once the device is in step with the server,
// while it stops for a moment.
struct CopyOfTheData {
  const TemporaryFolder folder;
  GameSetup setup;

  CopyOfTheData(Device& device, const TestServer& server) : setup(server.setup()) {
    SyncUntilSettled(device);
    device.Stop();
    setup.dataFolder = folder.path / "data";
    std::filesystem::copy(device.dataFolder, setup.dataFolder, std::filesystem::copy_options::recursive);
    device.Start();
  }

  // While the device stops, the copy plays on to each of `uploads` in turn, sending each.
  void Play(Device& device, std::initializer_list<Progress> uploads) const {
    device.Stop();
    {
      Device played(setup, *uploads.begin());
      for (const Progress progress : uploads) {
        Device::Reach(progress);
        SyncUntilSettled(played);
      }
    }
    device.Start();
  }
};

// With a server of its own, Q holding a copy of 10 stages and 500 coins unless `qHoldsACopy` is false, the
// device in step with P at 30 stages and 5,000 coins, and a copy of its data taken: `order` plays on the
// device and the copy, and leaves the device on P. The device then syncs and holds `progress`, and once it
// has stopped so does P's copy.
void ExpectAfterPlayingBesideACopyOfTheData(
    Progress progress, bool qHoldsACopy,
    const std::function<void(Device&, const CopyOfTheData&, TestServer&)>& order) {
  TestServer server;
  if (qHoldsACopy) PlayOnQ(server, {10, 500});
  Device device(server, {30, 5000});
  const CopyOfTheData copy(device, server);
  order(device, copy, server);
  SyncUntilSettled(device);
  EXPECT_EQ(Device::progress(), progress);
  device.Stop();
  EXPECT_EQ(SeenOn(server, TestServer::socialId).progress, progress);
}

// The copy wins two stages on P on another computer while the device plays on Q: 100 coins won there, or
// nothing. Back on P, the device and that copy went their own ways, or its files hold just what they held
// when it left: either way P's copy, with the two stages, is what the device holds, where the device's copy
// went up over it as one that came from it.
TEST(CloudSaveByDescent, WeighsACopyOfItsDataThatPlayedOnTheAccountItLeft) {
  for (const bool playsOnQ : {false, true}) {
    SCOPED_TRACE(playsOnQ ? "100 coins won on Q" : "nothing played on Q");
    const auto order = [&](Device& device, const CopyOfTheData& copy, TestServer&) {
      LogInAs(otherSocialId);
      SyncUntilSettled(device);
      if (playsOnQ) {
        Device::Reach({30, 5100});
        SyncUntilSettled(device);
      }
      copy.Play(device, {{32, 5000}});
      LogInAs(TestServer::socialId);
    };
    ExpectAfterPlayingBesideACopyOfTheData({32, 5000}, true, order);
  }
}

// The copy wins 1,000 coins in two uploads on another computer. The device then wins a stage, which the
// server refuses while its answer is lost; the device logs in to Q, where the rule keeps its copy, or stays.
// On P the device's stage and the copy's coins went their own ways: the rule weighs them and keeps the
// stage, where P's copy replaced it.
TEST(CloudSaveByDescent, WeighsItsChangeThatWasRefusedAgainstACopyOfItsDataAcrossALogin) {
  for (const bool logsIn : {false, true}) {
    SCOPED_TRACE(logsIn ? "to Q and back" : "staying on P");
    const auto order = [&](Device& device, const CopyOfTheData& copy, TestServer& server) {
      copy.Play(device, {{30, 5500}, {30, 6000}});
      Device::Reach({31, 5000});
      CutOff(device, server);
      if (logsIn) {
        LogInAs(otherSocialId);
        SyncUntilSettled(device);
        LogInAs(TestServer::socialId);
      }
    };
    ExpectAfterPlayingBesideACopyOfTheData({31, 5000}, true, order);
  }
}

// The device wins a stage on P, whose upload fails there, and logs in to Q, which holds a copy with fewer
// stages or none: the device's goes up there. The copy plays twice on P, 100 coins each. Back on P, having
// played nothing on Q, the device's stage and the copy's play went their own ways, whatever the copy's count
// of the device's writer: the rule keeps the stage, where P's copy, of 5,200 coins, was taken whole as one
// that came from it.
TEST(CloudSaveByDescent, WeighsACopyOfItsDataThatPlayedOnTheAccountItLeftWithAChangeUnsent) {
  for (const bool qHoldsACopy : {false, true}) {
    SCOPED_TRACE(qHoldsACopy ? "Q holds a copy" : "Q holds none");
    const auto order = [](Device& device, const CopyOfTheData& copy, TestServer& server) {
      Device::Reach({31, 5000});
      server->SetFault(Fault::Status500, "cs/update");
      device.Sync();
      server->SetFault(Fault::None);
      LogInAs(otherSocialId);
      SyncUntilSettled(device);
      copy.Play(device, {{30, 5100}, {30, 5200}});
      LogInAs(TestServer::socialId);
    };
    ExpectAfterPlayingBesideACopyOfTheData({31, 5000}, qHoldsACopy, order);
  }
}

// The device is in step with P, and its copy and P's already come from 1,023 writers besides its own, as
// after that many devices, or writers given way after a loss, played there.
void ComeFromAllButOneOfTheWritersACopyMayCarry(Device& device, const TestServer& server) {
  SyncUntilSettled(device);
  device.Stop();
  const auto addWriters = [](std::vector<std::string>& writers, std::vector<int64_t>& changes) {
    for (int writer = 0; writer < 1023; ++writer) {
      writers.push_back(fmt::format("writer-{}", writer));
      changes.push_back(1);
    }
  };
  ChangeBookkeeping(
      device, [&](ProtoModels::SnapshotSyncInfo& info) { addWriters(info.heldWriters, info.heldChanges); });
  ProtoModels::CloudSyncData save = SaveOnServer(server);
  addWriters(save.writers, save.changes);
  PutOnServer(server, save);
  device.Start();
}

// It plays on Q and P in turn, winning coins on each, so that its copy comes from more writers than a copy
// may carry: the device still holds every coin it won, where its files then came from no copy it could tell
// and the server's copy was taken whole over them.
TEST(CloudSaveByDescent, KeepsWhatItPlaysOnceItsCopyComesFromMoreWritersThanACopyMayCarry) {
  TestServer server;
  Device device(server, {30, 5000});
  ComeFromAllButOneOfTheWritersACopyMayCarry(device, server);
  for (int visit = 1; visit <= 6; ++visit) {
    LogInAs(visit % 2 == 1 ? otherSocialId : TestServer::socialId);
    Device::Reach({30, 5000 + 10 * visit});
    SyncUntilSettled(device);
    EXPECT_EQ(Device::progress(), (Progress{30, 5000 + 10 * visit})) << "visit " << visit;
  }
}

// As above, the device logs in to Q, which holds no copy, and buys the kitchen there for 1,000 coins, so that
// its copy comes from more writers than a copy may carry. Back on P, whose copy its own comes from, it keeps
// the kitchen, and the coins left after paying for it, also after a restart: where its record was read on
// the way as coming from nothing, P's copy was taken whole over the purchase.
TEST(CloudSaveByDescent, KeepsAPurchaseOnAnotherAccountOnceItsCopyComesFromMoreWritersThanACopyMayCarry) {
  TestServer server;
  Device device(server, {30, 5000});
  ComeFromAllButOneOfTheWritersACopyMayCarry(device, server);
  LogInAs(otherSocialId);
  SyncUntilSettled(device);
  FinishTheKitchen();
  Device::Reach({30, 4000});
  SyncUntilSettled(device);
  LogInAs(TestServer::socialId);
  SyncUntilSettled(device);
  EXPECT_EQ(SeenHere(), (Seen{{30, 4000}, true, false}));
  device.Restart();
  SyncUntilSettled(device);
  EXPECT_EQ(SeenHere(), (Seen{{30, 4000}, true, false}));
}

}  // namespace
}  // namespace rivetta
