#include "services/sync/NXSnapshotCloudSync.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <iterator>

#include "app/bus/NXNotificationCenter.h"
#include "app/config/ConfigBase.h"
#include "app/runtime/RealTime.h"
#include "engine/core/Log.h"
#include "engine/platform/Guid.h"
#include "messages/backend/ProtoModelExtensions.h"
#include "services/backend/NXServerRequestsBackend.h"
#include "services/storage/FileIOChanges.h"
#include "services/storage/NXFileIOPrefs.h"
#include "services/storage/NXPlayerSettings.h"
#include "services/sync/ConflictResolver.h"
#include "services/sync/SnapshotFiles.h"

namespace rivetta {
namespace {

constexpr std::chrono::minutes longestTimeBetweenSyncs{30};

void AnnounceNewFiles() {
  if (auto* bus = NXNotificationCenter::instance()) bus->Broadcast(FileIOChanges::conflictResolvedMessage);
}

bool Contains(const std::vector<std::string>& names, std::string_view name) {
  return std::ranges::find(names, name) != names.end();
}

}  // namespace

const ProtoModels::CloudSyncData& NXSnapshotCloudSync::CloudSyncConflict::serverData() const {
  return *conflictRequest->response();
}

void NXSnapshotCloudSync::CloudSyncConflict::ResolveConflictUsingServerVersion() {
  if (std::exchange(isResolved, true)) return;
  if (!active()->ResolveConflictTakeTheirs(serverData())) conflictRequest->status = RequestStatus::Error;
}

void NXSnapshotCloudSync::CloudSyncConflict::ResolveConflictUsingLocalVersion() {
  if (!std::exchange(isResolved, true)) active()->ResolveConflictTakeMine(serverData());
}

NXSnapshotCloudSync* NXSnapshotCloudSync::active() { return dynamic_cast<NXSnapshotCloudSync*>(instance()); }

bool NXSnapshotCloudSync::syncNeeded() {
  const NXSnapshotCloudSync* engine = active();
  return engine && NXPlayerSettings::instance().canCloudSync() &&
         (engine->applicationPausedTimes != engine->applicationPausedTimesWhenLastSync ||
          DateTime::Now() - engine->lastSyncTime > longestTimeBetweenSyncs);
}

void NXSnapshotCloudSync::StopSyncNeeded() {
  if (auto* engine = active()) engine->SyncReceieved();
}

void NXSnapshotCloudSync::CallOnFocus(bool pause) {
  if (auto* engine = active()) engine->OnApplicationFocus(pause);
}

void NXSnapshotCloudSync::OnApplicationFocus(bool hasFocus) {
  if (!hasFocus) ++applicationPausedTimes;
}

void NXSnapshotCloudSync::Init() {
  if (auto saved = ProtoIO::LoadFromFile<ProtoModels::SnapshotSyncInfo>(snapshotSyncFileName)) {
    activeSnapshot = std::move(*saved);
    // An earlier version agreed with the server without listing the files that the device held then.
    if (activeSnapshot.heldFiles.empty() && !activeSnapshot.serverAcceptedGuid.value_or("").empty()) {
      activeSnapshot.heldFiles = ConflictResolverBase::SyncedFiles();
      SaveActiveSnapshot();
    }
  } else {
    activeSnapshot.localSnapVersion = -1;
    activeSnapshot.serverSnapSentVersion = -1;
    activeSnapshot.serverSnapAcceptedVersion = -1;
    SaveActiveSnapshot();
    // What the synced files hold may be ahead of the cloud's copy, which is then not taken whole, and nothing
    // tells which of the missing ones were held, so none goes up empty. A new install holds at most the first
    // player save, which allows no cloud sync yet, so nothing is marked, nor counted as held.
    if (HoldsSyncedFiles()) {
      if (NXPlayerSettings::instance().canCloudSync())
        activeSnapshot.heldFiles = ConflictResolverBase::SyncedFiles();
      ForgetServerSnapshot();
      if (haveLocalChanges()) log::Info("The cloud save's bookkeeping starts afresh, so it is settled again");
    }
  }
  // Owners load their files on first use, before the engine is made or after.
  NXFileIOPrefs& store = NXFileIOPrefs::instance();
  store.onStartedAfresh.Connect(*this, &NXSnapshotCloudSync::OnStartedAfresh);
  store.onFoundMissing.Connect(*this, &NXSnapshotCloudSync::ForgetIfHeld);
  for (const std::string& name : std::vector(store.startedAfresh())) OnStartedAfresh(name);
  for (const std::string& name : std::vector(store.foundMissing())) ForgetIfHeld(name);
  StartRoutine(SyncPeriodically());
}

NXFileIO& NXSnapshotCloudSync::GetDefaultFileIO() {
  return NXPlayerSettings::instance().canCloudSync() ? syncFileIO : NXFileIO::instance();
}

// Bookkeeping

void NXSnapshotCloudSync::UpdateSnapshot() {
  activeSnapshot.localGuid = NewGuid();
  SaveActiveSnapshot();
}

void NXSnapshotCloudSync::SaveActiveSnapshot() const {
  ProtoIO::SaveToFile(snapshotSyncFileName, activeSnapshot);
}

void NXSnapshotCloudSync::SyncReceieved() {
  lastSyncTime = DateTime::Now();
  applicationPausedTimesWhenLastSync = applicationPausedTimes;
}

void NXSnapshotCloudSync::UpdateLastKnownServerValues(int serverSnapshotId, std::string serverSnapshotGUID,
                                                      std::optional<std::string> localGUID) {
  activeSnapshot.serverSnapAcceptedVersion = serverSnapshotId;
  activeSnapshot.serverAcceptedGuid = std::move(serverSnapshotGUID);
  activeSnapshot.localGuid = std::move(localGUID);
  SaveActiveSnapshot();
}

bool NXSnapshotCloudSync::HoldsSyncedFiles() const {
  NXFileIO& store = NXFileIO::instance();
  return std::ranges::any_of(ConflictResolverBase::SyncedFiles(),
                             [&](const std::string& name) { return store.FileExists(name); });
}

void NXSnapshotCloudSync::OnStartedAfresh(std::string_view name) {
  if (!Contains(ConflictResolverBase::SyncedFiles(), name)) return;
  log::Info("{} starts afresh, so the cloud save is settled again", name);
  // Until then, across restarts, so that the settling takes the server's copy of it.
  if (!Contains(activeSnapshot.startedAfresh, name)) activeSnapshot.startedAfresh.emplace_back(name);
  std::erase(activeSnapshot.heldFiles, name);
  ForgetServerSnapshot();
}

// The update that follows carries a number that a server holding a snapshot does not take, and an identifier
// that is not the server's, so its answer is settled. A server holding nothing takes it. The identifier of
// the snapshot last agreed with stays, to tell a server that holds just that one from one that holds another.
void NXSnapshotCloudSync::ForgetServerSnapshot() {
  // As with a write, nothing becomes a change while cloud sync is not allowed.
  if (NXPlayerSettings::instance().canCloudSync()) activeSnapshot.localGuid = NewGuid();
  activeSnapshot.serverSnapAcceptedVersion = -1;
  SaveActiveSnapshot();
  // Its answer would bring back what was just forgotten.
  sentBeforeForgetting = inProgressRequest;
}

// A device that forgot the server's snapshot over damage still knows which one it last agreed with, and the
// answer to what it sent as it forgot tells what that was. A server that holds just one of those holds
// nothing that this device's copy lacks, which has only been played on since, and there is no other device's
// copy to weigh it against.
bool NXSnapshotCloudSync::HoldsJustThisDevicesCopy(const CloudSyncConflict& conflict) const {
  const std::string& held = conflict.serverData().snapshotGUID;
  return activeSnapshot.serverSnapAcceptedVersion == -1 && !held.empty() &&
         (held == activeSnapshot.serverAcceptedGuid || held == conflict.conflictRequest->snapshotGUID);
}

// A file that was never written, on a new install or before its first change, is missing as well; only one
// that was here when the device last agreed with the server has been lost.
void NXSnapshotCloudSync::ForgetIfHeld(std::string_view missing) {
  if (Contains(activeSnapshot.heldFiles, missing)) OnStartedAfresh(missing);
}

void NXSnapshotCloudSync::RememberHeldFiles() {
  activeSnapshot.startedAfresh.clear();
  activeSnapshot.heldFiles.clear();
  NXFileIO& store = NXFileIO::instance();
  std::ranges::copy_if(ConflictResolverBase::SyncedFiles(), std::back_inserter(activeSnapshot.heldFiles),
                       [&](const std::string& name) { return store.FileExists(name); });
}

// Asking

Routine NXSnapshotCloudSync::SyncPeriodically() {
  for (;;) {
    const ConfigBase& config = ConfigBase::instance();
    const bool hasFailed = lastFinishedRequest && !lastFinishedRequest->succeeded();
    const float delay = hasFailed ? config.cloudSyncTimeDelayWhenRequestFails : config.cloudSyncTimeDelay;
    // At least one frame, or a delay of 0 would spin for ever while offline.
    float elapsed = 0;
    do {
      elapsed = haveLocalChanges() ? elapsed + RealTime::deltaTime() : 0;
      co_await nextFrame;
    } while (!haveLocalChanges() || elapsed < delay);

    SynchronizeIfPossible();
    while (isSynchronizationInProgress() || isInConflict()) co_await nextFrame;
  }
}

void NXSnapshotCloudSync::SynchronizeNow(OnSyncComplete onComplete) {
  log::Info("Sync now");
  if (isSynchronizationInProgress()) return pendingSyncRequests.push_back(std::move(onComplete));
  DoSynchronize(std::move(onComplete));
}

void NXSnapshotCloudSync::SynchronizeIfPossible() {
  if (isSynchronizationInProgress() || isInConflict()) return;
  DoSynchronize([this](const RequestPtr& request) { HandleSyncRequestResult(request); });
}

void NXSnapshotCloudSync::StartPendingSync() {
  if (pendingSyncRequests.empty() || isSynchronizationInProgress()) return;
  OnSyncComplete onComplete = std::move(pendingSyncRequests.front());
  pendingSyncRequests.pop_front();
  DoSynchronize(std::move(onComplete));
}

void NXSnapshotCloudSync::DoSynchronize(OnSyncComplete onComplete) {
  sentBeforeForgetting = nullptr;
  const RequestPtr sendable = CreateRequest();
  const RequestPtr request = inProgressRequest = sendable ? sendable : std::make_shared<CloudSyncRequest>();
  const auto finish = [engine = Handle(this), request, onComplete](const ServerRequestPtr&) {
    if (!engine) return;
    engine->lastFinishedRequest = request;
    engine->inProgressRequest = nullptr;
    Call(onComplete, request);
  };
  if (!sendable) return finish(request);
  NXServerRequestsBackend::instance()->GetCSData(request, finish);
}

// Null when there are changes but no snapshot can be made of them. A download in its place could take the
// server's copy over them.
NXSnapshotCloudSync::RequestPtr NXSnapshotCloudSync::CreateRequest() {
  if (conflict) conflict->CancelConflict();
  if (!haveLocalChanges()) {
    log::Info("cloud sync get");
    auto get = std::make_shared<GetCloudSyncDataRequest>();
    get->SetVersionInfo(activeSnapshot.serverSnapAcceptedVersion, activeSnapshot.localGuid);
    return get;
  }

  log::Info("cloud sync update");
  const std::optional<ProtoModels::CloudSyncData> snapshot = BuildSnapshot();
  if (!snapshot) return nullptr;
  auto update = std::make_shared<UpdateCloudSyncDataRequest>();
  update->AddData(*snapshot);
  // The number came from the server, so it may be the highest there is.
  const auto next = static_cast<int>(int64_t{activeSnapshot.serverSnapAcceptedVersion} + 1);
  update->SetVersionInfo(next, activeSnapshot.localGuid);
  log::Info("Sending local changes {}", next);
  return update;
}

std::optional<ProtoModels::CloudSyncData> NXSnapshotCloudSync::BuildSnapshot() {
  const ConflictResolverBase* resolver = ConflictResolverBase::instance();
  if (!resolver || resolver->FilesToSync().empty()) return std::nullopt;
  ProtoModels::CloudSyncData snapshot;
  for (const std::string& name : resolver->FilesToSync()) {
    const std::optional<std::string> bytes = SnapshotFiles::ReadToSend(syncFileIO, name);
    if (!bytes) return std::nullopt;
    snapshot.files.push_back({.key = name, .guid = "", .data = ToBase64(*bytes)});
  }
  // Damage found in reading may have renewed them.
  snapshot.snapshotId = activeSnapshot.localSnapVersion;
  snapshot.snapshotGUID = activeSnapshot.localGuid.value_or("");
  return snapshot;
}

// Judging the answer

void NXSnapshotCloudSync::HandleSyncRequestResult(const RequestPtr& request) {
  log::Info("on cloud sync finished");
  SyncReceieved();
  if (!request->succeeded()) return StartPendingSync();

  Judge(request);
  StartPendingSync();
  if (!isInConflict() || isSynchronizationInProgress()) return;
  const std::shared_ptr<CloudSyncConflict> open = conflict;
  if (!TakeTheirsOfWhatStartedAfresh(open->serverData())) {
    // Nothing of it goes up until the server's copy has been taken.
    open->CancelConflict();
    request->status = RequestStatus::Error;
    return;
  }
  if (HoldsJustThisDevicesCopy(*open)) return open->ResolveConflictUsingLocalVersion();
  ConflictResolverBase* resolver = ConflictResolverBase::instance();
  if (!resolver || !resolver->ResolveConflict(*open)) onConflict.Emit(open);
}

void NXSnapshotCloudSync::Judge(const RequestPtr& request) {
  const ProtoModels::CloudSyncData& data = *request->response();
  log::Info("{} {} {} server GUID {}", activeSnapshot.serverSnapAcceptedVersion, request->snapshotId,
            data.snapshotId, data.snapshotGUID);

  const bool wasUpdate = dynamic_cast<UpdateCloudSyncDataRequest*>(request.get()) != nullptr;
  if (data.snapshotId > request->snapshotId && !wasUpdate &&
      request->snapshotGUID == activeSnapshot.localGuid) {
    log::Info("shouldTakeNewServerVesion");
    if (!ResolveConflictTakeTheirs(data)) request->status = RequestStatus::Error;
  } else if (data.snapshotGUID.empty() ||
             (data.snapshotGUID == request->snapshotGUID && request != sentBeforeForgetting)) {
    log::Info("not in conflict");
    RememberHeldFiles();
    UpdateLastKnownServerValues(data.snapshotId, data.snapshotGUID, activeSnapshot.localGuid);
  } else {
    log::Info("is in conflict");
    if (conflict) conflict->CancelConflict();
    conflict = std::make_shared<CloudSyncConflict>(CloudSyncConflict{request});
  }
}

// A synced file that started afresh holds nothing of the player's that the server's copy of it lacks but what
// was played on it since, so that copy is taken before the rule weighs the rest, and whatever it decides.
bool NXSnapshotCloudSync::TakeTheirsOfWhatStartedAfresh(const ProtoModels::CloudSyncData& data) {
  if (activeSnapshot.startedAfresh.empty()) return true;
  std::vector<std::string> held;
  std::ranges::copy_if(activeSnapshot.startedAfresh, std::back_inserter(held), [&](const std::string& name) {
    return ProtoModels::ProtoModelExtensions::GetFile(&data, name) != nullptr;
  });
  // A server's copy that cannot be read is not taken, and the rule keeps this device's.
  const std::optional<SnapshotFiles> files = held.empty() ? std::nullopt : SnapshotFiles::Decode(data);
  if (files) {
    if (!files->Only(held).ReplaceLocalFiles()) return false;
    log::Info("The cloud save's copy of {} is taken, since this device's started afresh",
              fmt::join(held, ", "));
  }
  activeSnapshot.startedAfresh.clear();
  SaveActiveSnapshot();
  if (files) AnnounceNewFiles();
  return true;
}

bool NXSnapshotCloudSync::ResolveConflictTakeTheirs(const ProtoModels::CloudSyncData& data) {
  const std::optional<SnapshotFiles> files = SnapshotFiles::Decode(data);
  if (!files || !files->ReplaceLocalFiles()) return false;
  RememberHeldFiles();
  UpdateLastKnownServerValues(data.snapshotId, data.snapshotGUID, data.snapshotGUID);
  if (auto* resolver = ConflictResolverBase::instance()) resolver->OnConflict();
  AnnounceNewFiles();
  return true;
}

// The local copy becomes a change over the server's snapshot, so it goes up as the next one and every device
// takes it from then on. A server that refuses it while holding the very snapshot it was sent over would
// refuse it again at once, so then the change waits for the routine.
void NXSnapshotCloudSync::ResolveConflictTakeMine(const ProtoModels::CloudSyncData& data) {
  // A reload before the rule may have found one more file started afresh, and nothing goes up before the
  // server's copy of it is taken: the next update is refused, and settles again.
  if (!TakeTheirsOfWhatStartedAfresh(data)) return;
  const bool isRefusedOverTheSameSnapshot = data.snapshotId == activeSnapshot.serverSnapAcceptedVersion &&
                                            activeSnapshot.serverAcceptedGuid == data.snapshotGUID;
  UpdateLastKnownServerValues(data.snapshotId, data.snapshotGUID, NewGuid());
  if (!isRefusedOverTheSameSnapshot) {
    SynchronizeNow([this](const RequestPtr& request) { HandleSyncRequestResult(request); });
  }
  synchronize();
  AnnounceNewFiles();
}

}  // namespace rivetta
