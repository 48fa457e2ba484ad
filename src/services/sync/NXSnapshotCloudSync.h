// Keeps the progress files in step with one snapshot on the backend, by comparing three copies of them: the
// one that this device last agreed with the server, which the bookkeeping knows by the digest of each file,
// this device's, and the server's, which each answer brings.
//
// A synced file that differs from the agreed copy is a change, found when it is written, at start and
// before each sync, whether or not the write was followed by anything else; a write that leaves it as agreed
// is none. Changes that have waited long enough go up. Every upload is remembered from before it is sent
// until the server is seen with something else, the latest sixteen at most, across restarts and lost answers,
// so an answer that holds the agreed copy, or one of this device's uploads with the very files that it sent,
// holds this device's own copy: it becomes the agreed one, and what changed since goes up over it. Any other
// copy is another device's: with no change here it is taken whole, and otherwise the conflict resolver's rule
// decides between the two. Taking a copy writes its files and the new agreed state as one. One request is in
// flight at a time; a sync asked for meanwhile waits until the answer before it has been settled. An answer
// that cannot be used changes nothing.
//
// A synced file that its owner starts afresh because its copies were damaged, or were something else than a
// file, or that this device held when it last agreed and that is now missing, holds no change of the
// player's but a loss.
// Until the cloud save has next settled, the bookkeeping remembers it, across restarts; meanwhile nothing
// goes up, only the server's copy is asked for, and where the server holds that file, its copy is taken
// first, whatever is then decided for the rest.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/platform/DateTime.h"
#include "messages/backend/CloudSyncData.h"
#include "messages/save/SnapshotSyncInfo.h"
#include "services/sync/NXFileIOCloudSync.h"
#include "services/sync/SnapshotFiles.h"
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
    // The server's files, each checked once as a record of its kind; none when one of them is not.
    std::optional<SnapshotFiles> serverFiles;
    // Whether the server holds this device's own copy, over which this device's goes up without the rule.
    bool holdsThisDevicesCopy = false;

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
  // Whether a synced file differs from the agreed copy, as far as this device has seen while cloud sync was
  // allowed, or an upload's fate is not known. A file of the agreed copy that is not known counts, seen or
  // not.
  bool haveLocalChanges() const;

  // Renews the identifier of the local copy.
  void UpdateSnapshot();
  void SaveActiveSnapshot() const;
  void SyncReceieved();
  void UpdateLastKnownServerValues(int serverSnapshotId, std::string serverSnapshotGUID,
                                   std::optional<std::string> localGUID);
  // False, with the local files as they were, unless every file decodes and can be written. A local copy too
  // large to be any save is kept aside on the way, and is not put back.
  bool ResolveConflictTakeTheirs(const ProtoModels::CloudSyncData& serverResponseData);
  // The server's snapshot becomes the agreed one, and the local files go up over it as the next one.
  void ResolveConflictTakeMine(const ProtoModels::CloudSyncData& serverResponseData);

 private:
  // A snapshot as the server numbers and names it.
  struct SnapshotName {
    int version = -1;
    std::string guid;

    bool operator==(const SnapshotName&) const = default;
  };

  // A snapshot as this device sent it, or as an answer holds it, with one digest of its files; the empty
  // text where that is not known, as of an upload recorded by an earlier version.
  struct Snapshot {
    SnapshotName name;
    std::string content;

    // Whether the server, in holding `held`, holds this one: the same name, with the same files where this
    // one's are known.
    bool IsHeldIn(const Snapshot& held) const;
  };

  void OnApplicationFocus(bool hasFocus) override;

  Routine SyncPeriodically();
  void DoSynchronize(OnSyncComplete onComplete);
  RequestPtr CreateRequest();
  RequestPtr CreateGet() const;
  std::optional<ProtoModels::CloudSyncData> BuildSnapshot();
  void Judge(const RequestPtr& request);
  void Settle(const std::shared_ptr<CloudSyncConflict>& open);
  void StartPendingSync();

  // The three copies
  bool IsSynced(std::string_view name) const;
  // The digest of the file in the agreed copy; the empty text when that is not known.
  std::string AgreedDigest(std::string_view name) const;
  // Whether this device held the file when it last agreed with the server, so that it is lost once missing.
  bool IsHeld(std::string_view name) const;
  bool Differs(std::string_view name) const;
  // Takes note of what the synced files hold now, and renews the local identifier when that is a change
  // that the identifier may not stand for.
  void ObserveLocalFiles();
  void OnWritten(std::string_view path, std::string_view bytes);
  bool Observe(std::string_view name, std::string digest);
  // The server's snapshot becomes the agreed copy, of which the server says what each file holds.
  void Agree(const ProtoModels::CloudSyncData& data, std::optional<std::string> localGuid);
  // The digest of each synced file as the snapshot holds it, in their order: that of an empty file where it
  // holds none, and `damagedDigest` where it holds no record of the file's kind.
  std::vector<std::string> DigestsIn(const ProtoModels::CloudSyncData& data) const;
  // One digest of them all.
  std::string ContentOf(const ProtoModels::CloudSyncData& data) const;
  // Whether the server, in holding that snapshot, holds the agreed copy, or the very files of one that this
  // device sent.
  bool IsThisDevicesCopy(const Snapshot& held) const;
  void UpgradeEarlierBookkeeping();
  bool HoldsSyncedFiles() const;

  // What was sent
  // Oldest first.
  std::vector<Snapshot> Uploads() const;
  void SetUploads(std::vector<Snapshot> uploads);
  bool WasSent(const Snapshot& held) const;
  void RememberSent(Snapshot sent);
  // Of what the device sent, forgets what the server can no longer hold, since it holds `held` now in its
  // answer to `request`, which it refused where that was an update of another snapshot.
  void SeenOnServer(const Snapshot& held, const CloudSyncRequest& request);
  void ForgetSent(const std::function<bool(const Snapshot&)>& isGone);

  // What started afresh
  void OnStartedAfresh(std::string_view name);
  void ForgetIfHeld(std::string_view missing);
  // False, having left the local files as they were, when a copy could not be written.
  bool TakeTheirsOfWhatStartedAfresh(const CloudSyncConflict& conflict);

  bool TakeTheirs(const ProtoModels::CloudSyncData& data, const std::optional<SnapshotFiles>& files);

  DateTime lastSyncTime;
  int applicationPausedTimes = 0;
  int applicationPausedTimesWhenLastSync = 0;
  std::deque<OnSyncComplete> pendingSyncRequests;
  RequestPtr lastFinishedRequest;
  RequestPtr inProgressRequest;
  // What the request in flight sent that nothing sent before it had, which is forgotten again should the
  // request never leave the device.
  std::optional<Snapshot> newlySent;
  std::shared_ptr<CloudSyncConflict> conflict;
  ProtoModels::SnapshotSyncInfo activeSnapshot;
  std::vector<std::string> syncedFiles;
  // By file name, the digests of what the synced files held when this device last looked.
  std::map<std::string, std::string, std::less<>> localDigests;
  WatchedFileIO syncFileIO{[this](std::string_view path, std::string_view bytes) { OnWritten(path, bytes); }};
};

}  // namespace rivetta
