// The cloud-save engine that follows each file by its own identifier and revision, and uploads only what has
// changed. It never writes the server's copy: it marks conflicts, and leaves them to the resolver.
//
// A synced file that its owner starts afresh because its copies were damaged is no change of the player's. It
// is held: marked in conflict and without a local identifier, which no write gives it, until the resolver
// marks it resolved. Meanwhile it goes up only while the engine has seen no server copy of it, as the first
// version, which a server holding a copy does not take.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Signal.h"
#include "engine/platform/DateTime.h"
#include "messages/save/CloudSyncInfo.h"
#include "services/sync/NXFileIOCloudSync.h"
#include "services/sync/WatchedFileIO.h"

namespace rivetta {

class CloudSyncRequest;

class NXCloudSyncFileIOSync : public NXFileIOCloudSync {
 public:
  using FileInfo = ProtoModels::CloudSyncInfo::CloudSyncFileInfo;

  static constexpr std::string_view cloudSyncInfoFileName = "cloudSyncInfo.bytes";

  // After every request, failed or not.
  Signal<NXCloudSyncFileIOSync&> onNewCloudData;

  void Init() override;
  NXFileIO& GetDefaultFileIO() override { return syncFileIO; }
  NXFileIO* GetCloudFileIO() override { return nullptr; }
  bool IsInConflict(std::string_view filename) const override;
  void synchronize() override;

  void SetGuid(std::string_view filename, std::string guid);
  // Null when there is none. Good until an entry is added.
  const FileInfo* GetCloudSyncFileInfo(std::string_view filename) const;
  // Beyond `maxSyncFrequency` asks in a minute, the wait lasts until that minute is over.
  void SyncWithDelay();
  bool HasStagedChanges() const;
  ProtoModels::CloudSyncData GetDataListForChangesSinceLastSync();
  void OnCloudSyncFinished(const CloudSyncRequest& request);

  // For a resolver. An identifier that is not known is empty.

  std::optional<std::string> GetServerBytes(std::string_view filename) const;
  std::optional<std::string> GetPreviousServerBytes(std::string_view filename) const;
  std::optional<std::string> GetLocalBytes(std::string_view filename) { return syncFileIO.Read(filename); }
  std::string GetLocalFileGuid(std::string_view filename) const;
  std::string GetServerFileGuid(std::string_view filename) const;
  std::string GetPreviousServerFileGuid(std::string_view filename) const;
  void MarkResolved(std::string_view filename);

 private:
  void OnApplicationPause(bool isPaused) override;

  void OnFileWritten(std::string_view filename);
  void Hold(std::string_view startedAfresh);
  Routine SyncAfterDelay();
  FileInfo InfoOrBlank(std::string_view filename) const;
  FileInfo& GetOrAddInfo(std::string_view filename, const std::optional<std::string>& guidIfNew = {});
  void Save() const;

  ProtoModels::CloudSyncInfo cloudSyncInfo;
  WatchedFileIO syncFileIO{[this](std::string_view filename) { OnFileWritten(filename); }};
  bool isInSync = false;
  DateTime cloudSyncStartTime = DateTime::Now();
  int syncCountForMinute = 0;
};

}  // namespace rivetta
