// Devices of one player against the development server, for the tests of the cloud save: their progress,
// the progress that the server holds, and the damage that a player may find in a save.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/platform/FileSystem.h"
#include "match3/model/level/Match3StagesDB.h"
#include "messages/backend/ProtoModelExtensions.h"
#include "messages/save/RoomDecoration.h"
#include "rooms/state/RoomsBackend.h"
#include "services/online/TestServer.h"
#include "services/storage/NXPlayerSettings.h"
#include "services/storage/ProtoIO.h"
#include "services/sync/NXSnapshotCloudSync.h"

namespace rivetta {

struct Progress {
  int stages = 0;
  int coins = 0;

  bool operator==(const Progress&) const = default;
  friend void PrintTo(const Progress& progress, std::ostream* out) {
    *out << progress.stages << " stages, " << progress.coins << " coins";
  }
};

// An install whose player has logged in. Only one can run at a time.
class Device : public HeadlessGame {
 public:
  Device(const TestServer& server, Progress progress) : Device(server.setup(), progress) {}
  Device(GameSetup setup, Progress progress) : HeadlessGame(std::move(setup)) {
    LogIn();
    Reach(progress);
  }

  static NXSnapshotCloudSync& cloud() { return *NXSnapshotCloudSync::active(); }
  // The login is kept in the player's save.
  static void LogIn() {
    NXPlayerSettings::instance().model.facebookPlayerId = TestServer::socialId;
    NXPlayerSettings::instance().SetCanCloudSync(true);
  }

  static Progress progress() {
    return {NXMatch3::Match3StagesDB::instance()->passedStages(), NXPlayerSettings::instance().model.coins};
  }
  static void Reach(Progress progress) {
    NXMatch3::Match3StagesDB::instance()->SetStagesPassed(progress.stages);
    NXPlayerSettings::instance().walletManager.SetCurrency(CurrencyType::coins, progress.coins);
  }

  void Sync() {
    cloud().SynchronizeIfPossible();
    Await(*this, "the sync", [] { return !cloud().isSynchronizationInProgress(); });
  }
};

inline void FinishTheKitchen() { RoomsBackend::instance().GetRoom("kitchen")->SetIsPassed(true); }

// An upload that reaches the server while its answer does not reach the device.
inline void CutOff(Device& device, TestServer& server) {
  server->SetFault(Fault::CutOff, "cs/update");
  device.Sync();
  server->SetFault(Fault::None);
}

// While the first device is stopped: a second one that starts behind, syncs, plays on to `progress`, and
// whatever else is asked, and uploads it.
inline void UploadFromAnotherDevice(const TestServer& server, Progress progress,
                                    const std::function<void()>& alsoPlay = {}) {
  Device other(server, {0, 100});
  other.Sync();
  if (alsoPlay) alsoPlay();
  other.Reach(progress);
  other.Sync();
}

// The device stops, another uploads `progress` and whatever else it plays, and the device starts again.
inline void AnotherDeviceUploadsMeanwhile(Device& device, const TestServer& server, Progress progress,
                                          const std::function<void()>& alsoPlay = {}) {
  device.Stop();
  UploadFromAnotherDevice(server, progress, alsoPlay);
  device.Start();
}

// Both copies of a file, as the player may find them: the file cut short, the preference overwritten.
inline void DamageWhileRunning(Device& device, const std::string& file) {
  device.disk->Write(device.dataFolder / file, "\x48");
  device.disk->Write(device.dataFolder / "preferences" / file, "garbage");
}

// The device is stopped meanwhile.
inline void Damage(Device& device, const std::string& file) {
  device.Stop();
  DamageWhileRunning(device, file);
}

// While the device is stopped: its record of the cloud save as `change` leaves it, with no second copy.
inline void ChangeBookkeeping(const Device& device,
                              const std::function<void(ProtoModels::SnapshotSyncInfo&)>& change) {
  const auto bookkeeping = device.dataFolder / NXSnapshotCloudSync::snapshotSyncFileName;
  auto info = ProtoSerializer::Deserialize<ProtoModels::SnapshotSyncInfo>(*ContentsOf(bookkeeping));
  change(info);
  std::filesystem::remove(device.dataFolder / "preferences" / NXSnapshotCloudSync::snapshotSyncFileName);
  FileSystem{}.Write(bookkeeping, ProtoSerializer::Serialize(info));
}

// Bookkeeping as the previous versions kept it, which knew neither what a snapshot comes from nor accounts.
inline void AsAnEarlierVersionKeptIt(ProtoModels::SnapshotSyncInfo& info) {
  info.heldGuid.reset();
  info.heldWriters.clear();
  info.heldChanges.clear();
  info.writer.reset();
  info.writerChanges = 0;
  info.account.reset();
  info.otherAccounts.clear();
  info.otherAcceptedVersions.clear();
  info.otherAcceptedGuids.clear();
  info.leftAccounts.clear();
  info.leftCopies.clear();
  info.acceptedFiles.clear();
  info.acceptedDigests.clear();
  info.otherWriters.clear();
  info.otherWriterChanges.clear();
}

// The file in which the server keeps the save of the one player who has a save there.
inline std::filesystem::path SaveFileOnServer(const TestServer& server) {
  const std::vector<std::filesystem::directory_entry> saves(
      std::filesystem::directory_iterator(server.folder.path / "saves"), {});
  if (saves.size() != 1) throw std::runtime_error(fmt::format("{} saves on the server", saves.size()));
  return saves[0].path();
}

inline ProtoModels::CloudSyncData SaveOnServer(const TestServer& server) {
  return ProtoSerializer::Deserialize<ProtoModels::CloudSyncData>(*ContentsOf(SaveFileOnServer(server)));
}

inline void PutOnServer(const TestServer& server, const ProtoModels::CloudSyncData& save) {
  FileSystem{}.Write(SaveFileOnServer(server), ProtoSerializer::Serialize(save));
}

// The record that the server holds in a file of that player's save.
template <class T>
T OnServer(const TestServer& server, const char* file) {
  const auto save = SaveOnServer(server);
  const auto* stored = ProtoModels::ProtoModelExtensions::GetFile(&save, file);
  return ProtoIO::LoadFromBase64String<T>(stored ? stored->data.value_or("") : "").value();
}

// Every save on the server as an upload of an earlier version left it, saying nothing of what it comes from.
inline void AsAnEarlierVersionUploadedIt(const TestServer& server) {
  for (const auto& entry : std::filesystem::directory_iterator(server.folder.path / "saves")) {
    auto save = ProtoSerializer::Deserialize<ProtoModels::CloudSyncData>(*ContentsOf(entry.path()));
    save.writers.clear();
    save.changes.clear();
    FileSystem{}.Write(entry.path(), ProtoSerializer::Serialize(save));
  }
}

// What the server holds for that player.
inline Progress OnServer(const TestServer& server) {
  return {OnServer<ProtoModels::Match3Stages>(server, "st.bytes").passedStages,
          OnServer<ProtoModels::PlayerModel>(server, "player.bytes").coins};
}

inline int RoomsFinished(const ProtoModels::RoomDecoration& decoration) {
  return static_cast<int>(
      std::ranges::count(decoration.rooms, true, &ProtoModels::RoomDecoration::Room::isPassed));
}

inline int RoomsFinishedHere() { return RoomsFinished(RoomsBackend::instance().model()); }

inline int RoomsFinishedOnServer(const TestServer& server) {
  return RoomsFinished(OnServer<ProtoModels::RoomDecoration>(server, "r.bytes"));
}

// That the device holds `progress`, still after a restart, and that the server holds it once the device has
// stopped.
inline void ExpectKeptEverywhere(Device& device, const TestServer& server, Progress progress) {
  EXPECT_EQ(device.progress(), progress);
  device.Restart();
  EXPECT_EQ(device.progress(), progress);
  device.Stop();
  EXPECT_EQ(OnServer(server), progress);
}

}  // namespace rivetta
