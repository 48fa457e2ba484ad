// Keeps the progress files in step with one snapshot on the backend. Every write renews the local identifier;
// changes that have waited long enough are uploaded, and the answer is accepted, taken over whole, or left to
// the conflict resolver. One request is in flight at a time. An answer that cannot be used changes nothing.
//
// A synced file that its owner starts afresh because its copies were damaged, or were something else than a
// file, is no change of the player's, and neither is one that the device held when it last agreed with the
// server and that is now missing: the engine then forgets the number of the server's snapshot that the device
// holds, so a server that holds one refuses the next update, and the conflict rule settles between its copy
// and this device's. So does an answer to a request that was on its way at that moment, unless the server
// holds nothing, and so does a device whose own bookkeeping starts afresh while it holds synced files. Where
// the server holds a file that started afresh, its copy of that file is taken first, whatever the rule then
// decides for the rest; until that settling, the bookkeeping remembers the file, across restarts. A server
// that still holds just the snapshot that the device last agreed with, or the one that it sent as it forgot,
// holds no other device's copy: the rest of this device's copy, played on since, then goes up without the
// rule. Bookkeeping that cannot tell which
// files the device held, having started afresh or come from an earlier version, counts every synced file.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Signal.h"
#include "engine/platform/DateTime.h"
#include "messages/backend/CloudSyncData.h"
#include "messages/save/SnapshotSyncInfo.h"
#include "services/sync/NXFileIOCloudSync.h"
#include "services/sync/WatchedFileIO.h"

namespace rivetta {

class CloudSyncRequest;

class NXSnapshotCloudSync : public NXFileIOCloudSync {
 public:
  using RequestPtr = std::shared_ptr<CloudSyncRequest>;
  // Has to pass the request on to `HandleSyncRequestResult`. Offline, it runs before the call returns.
  using OnSyncComplete = std::function<void(const RequestPtr&)>;

  struct CloudSyncConflict {
    RequestPtr conflictRequest;
    bool isResolved = false;

    const ProtoModels::CloudSyncData& serverData() const;
    void ResolveConflictUsingServerVersion();
    void ResolveConflictUsingLocalVersion();
    void CancelConflict() { isResolved = true; }
  };

  static constexpr std::string_view snapshotSyncFileName = "snapshotSync.bytes";

  // When the resolver leaves a conflict open.
  Signal<const std::shared_ptr<CloudSyncConflict>&> onConflict;

  // The engine of the run; null when that is of another kind.
  static NXSnapshotCloudSync* active();
  // Whether a player who may sync has been away, or has not synced for half an hour.
  static bool syncNeeded();
  static void StopSyncNeeded();
  static void CallOnFocus(bool pause);

  void Init() override;
  NXFileIO& GetDefaultFileIO() override;
  NXFileIO* GetCloudFileIO() override { return &syncFileIO; }

  void SynchronizeNow(OnSyncComplete onComplete);
  void SynchronizeIfPossible();
  // A request whose answer turns out to be unusable is given the status `Error`.
  void HandleSyncRequestResult(const RequestPtr& request);

  bool isSynchronizationInProgress() const { return inProgressRequest != nullptr; }
  bool isInConflict() const { return conflict && !conflict->isResolved; }
  bool haveLocalChanges() const { return activeSnapshot.serverAcceptedGuid != activeSnapshot.localGuid; }

  void UpdateSnapshot();
  void SaveActiveSnapshot() const;
  void SyncReceieved();
  void UpdateLastKnownServerValues(int serverSnapshotId, std::string serverSnapshotGUID,
                                   std::optional<std::string> localGUID);
  // False, with the local files as they were, unless every file decodes and can be written. A local copy too
  // large to be any save is kept aside on the way, and is not put back.
  bool ResolveConflictTakeTheirs(const ProtoModels::CloudSyncData& serverResponseData);
  // The local files go up over the server's snapshot as the next one.
  void ResolveConflictTakeMine(const ProtoModels::CloudSyncData& serverResponseData);

 private:
  void OnApplicationFocus(bool hasFocus) override;

  Routine SyncPeriodically();
  void DoSynchronize(OnSyncComplete onComplete);
  RequestPtr CreateRequest();
  std::optional<ProtoModels::CloudSyncData> BuildSnapshot();
  void Judge(const RequestPtr& request);
  void StartPendingSync();
  // Whether any file that the game syncs is on this device.
  bool HoldsSyncedFiles() const;
  void OnStartedAfresh(std::string_view name);
  void ForgetServerSnapshot();
  // Whether a server, since this device forgot its snapshot, answers with one of this device's own: the one
  // it last agreed with, or the one it sent as it forgot.
  bool HoldsJustThisDevicesCopy(const CloudSyncConflict& conflict) const;
  void ForgetIfHeld(std::string_view missing);
  // Once the device agrees with the server: nothing more started afresh, and these files are held.
  void RememberHeldFiles();
  // False, having left the local files as they were, when a copy could not be written.
  bool TakeTheirsOfWhatStartedAfresh(const ProtoModels::CloudSyncData& data);

  DateTime lastSyncTime;
  int applicationPausedTimes = 0;
  int applicationPausedTimesWhenLastSync = 0;
  std::deque<OnSyncComplete> pendingSyncRequests;
  RequestPtr lastFinishedRequest;
  RequestPtr inProgressRequest;
  RequestPtr sentBeforeForgetting;
  std::shared_ptr<CloudSyncConflict> conflict;
  ProtoModels::SnapshotSyncInfo activeSnapshot;
  WatchedFileIO syncFileIO{[this](std::string_view) { UpdateSnapshot(); }};
};

}  // namespace rivetta
