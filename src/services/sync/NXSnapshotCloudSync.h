// Keeps the progress files in step with one snapshot on the backend, by comparing what the copies come from.
// Every snapshot carries, beside its files, how many changes of each writer it holds (`Versions`), and the
// bookkeeping knows the snapshot that this device's files come from, with the digest of each file in it.
//
// A synced file that differs from that snapshot is a change, found when it is written, at start and before
// each sync, whether or not the write was followed by anything else; a write that leaves it as it was is
// none, and so is a login, which the player's file keeps as well. A change that goes up is first given its
// place: this device's writer counts one more, and the record of it is on the disk before it is sent. An
// answer then holds this device's copy, one that it comes from (an upload of its own, whatever became of
// the answer, or a server put back), one that comes from it, or one that went its own way. In step, it is
// accepted; over one that it comes from, this device's copy goes up; one that comes from this device's
// copy is taken whole where nothing changed here; and only where both went their own ways does the conflict
// resolver's rule decide between them. Taking a copy writes its files and the bookkeeping as one. The
// snapshot last accepted is kept for each account, so a login to another starts from that one's. One
// request is in flight at a time; a sync asked for meanwhile waits until the answer before it has been
// settled. An answer that cannot be used changes nothing.
//
// A synced file that its owner starts afresh because its copies were damaged, or were something else than a
// file, or that this device held when it last settled and that is now missing, holds no change of the
// player's but a loss. Until the cloud save has next settled, the bookkeeping remembers it, across
// restarts; meanwhile nothing goes up, only the server's copy is asked for, and where the server holds that
// file, its copy is taken first, whatever is then decided for the rest.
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
#include "services/sync/Versions.h"
#include "services/sync/WatchedFileIO.h"

namespace rivetta {

class CloudSyncRequest;
class ServerRequest;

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
  // Whether a synced file differs from the copy that this device's files come from, as far as this device
  // has seen while cloud sync was allowed, or that copy is not known to be the one that the server holds. A
  // file of that copy that is not known counts, seen or not.
  bool haveLocalChanges() const;

  // Renews the identifier of the local copy.
  void UpdateSnapshot();
  // False when the record is not on the disk yet.
  bool SaveActiveSnapshot() const;
  void SyncReceieved();
  void UpdateLastKnownServerValues(int serverSnapshotId, std::string serverSnapshotGUID,
                                   std::optional<std::string> localGUID);
  // False, with the local files as they were, unless every file decodes and can be written. A local copy too
  // large to be any save is kept aside on the way, and is not put back.
  bool ResolveConflictTakeTheirs(const ProtoModels::CloudSyncData& serverResponseData);
  // The local files go up over the server's snapshot as one that holds its changes and this device's.
  void ResolveConflictTakeMine(const ProtoModels::CloudSyncData& serverResponseData);

 private:
  void OnApplicationFocus(bool hasFocus) override;

  Routine SyncPeriodically();
  void DoSynchronize(OnSyncComplete onComplete);
  // Nothing goes up before the record of what it is is on the disk.
  Routine SendOnceRecorded(RequestPtr request,
                           std::function<void(const std::shared_ptr<ServerRequest>&)> finish);
  RequestPtr CreateRequest();
  RequestPtr CreateGet() const;
  std::optional<ProtoModels::CloudSyncData> BuildSnapshot();
  // Gives the snapshot its name and what it comes from, and records them.
  void Stamp(ProtoModels::CloudSyncData& snapshot);
  void Judge(const RequestPtr& request);
  // What the server's copy is to this device's.
  Versions::Descent DescentOf(const ProtoModels::CloudSyncData& data) const;
  void GoUpOver(const ProtoModels::CloudSyncData& data, const CloudSyncRequest& request, bool isSettling);
  void Settle(const std::shared_ptr<CloudSyncConflict>& open);
  void StartPendingSync();

  // The copies
  bool IsSynced(std::string_view name) const;
  // The digest of the file in the copy that this device's files come from; the empty text when that is not
  // known.
  std::string HeldDigest(std::string_view name) const;
  // Whether this device held the file when it last settled, so that it is lost once missing.
  bool IsHeld(std::string_view name) const;
  bool Differs(std::string_view name) const;
  bool HasChanged() const;
  Versions HeldVersions() const;
  // Takes note of what the synced files hold now, and renews the local identifier when that is a change
  // that the identifier may not stand for.
  void ObserveLocalFiles();
  void OnWritten(std::string_view path, std::string_view bytes);
  bool Observe(std::string_view name, std::string digest);
  // This device's files are now the snapshot's, which comes from `versions`; its files are known where
  // `data` holds them.
  void Hold(const Versions& versions, std::string guid, const ProtoModels::CloudSyncData* data);
  void RenewWriterUnlessHeld(const Versions& versions);
  // The server's snapshot is accepted as the one over which the next upload goes.
  void Accept(const ProtoModels::CloudSyncData& data);
  // The digest of each synced file as the snapshot holds it, in their order: that of an empty file where it
  // holds none, and `damagedDigest` where it holds no record of the file's kind.
  std::vector<std::string> DigestsIn(const ProtoModels::CloudSyncData& data) const;
  void UpgradeEarlierBookkeeping();
  void KnowAgainWhatTheFilesHold(bool hasSent);
  void ReloadBookkeeping();
  bool HoldsSyncedFiles() const;

  // Accounts
  // The snapshot accepted is the account's; a login to another one puts it by and takes out that one's. What
  // the files come from stays as it was, whichever the account, but for the stand-in of the earlier
  // snapshots, which is the account's own: that of the account left is named as that account's. What the
  // files came from when the device left an account is put by as well, and is theirs again on the return
  // where they still hold just what they held then.
  void UseAccount(const std::string& account);
  void PutByWhatIsHeld();
  void HoldAgainWhatWasLeft(const std::string& account);
  // What was put by for the account, which is put by no longer.
  std::optional<ProtoModels::CloudSyncData> TakeOutWhatWasLeft(const std::string& account);

  // What started afresh
  void OnStartedAfresh(std::string_view name);
  void ForgetIfHeld(std::string_view missing);
  void LoadSyncedFiles();
  // False, having left the local files as they were, when a copy could not be written.
  bool TakeTheirsOfWhatStartedAfresh(const ProtoModels::CloudSyncData& data,
                                     const std::optional<SnapshotFiles>& files);

  bool TakeTheirs(const ProtoModels::CloudSyncData& data, const std::optional<SnapshotFiles>& files);

  DateTime lastSyncTime;
  int applicationPausedTimes = 0;
  int applicationPausedTimesWhenLastSync = 0;
  std::deque<OnSyncComplete> pendingSyncRequests;
  RequestPtr lastFinishedRequest;
  RequestPtr inProgressRequest;
  std::shared_ptr<CloudSyncConflict> conflict;
  ProtoModels::SnapshotSyncInfo activeSnapshot;
  std::vector<std::string> syncedFiles;
  // By file name, the digests of what the synced files held when this device last looked.
  std::map<std::string, std::string, std::less<>> localDigests;
  WatchedFileIO syncFileIO{[this](std::string_view path, std::string_view bytes) { OnWritten(path, bytes); }};
};

}  // namespace rivetta
