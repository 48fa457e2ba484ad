#include "services/sync/NXSnapshotCloudSync.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <iterator>
#include <ranges>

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
#include "services/storage/StoreTransaction.h"
#include "services/sync/ConflictResolver.h"
#include "services/sync/SnapshotFiles.h"

namespace rivetta {
namespace {

constexpr std::chrono::minutes longestTimeBetweenSyncs{30};
// Uploads whose fate is not known, beyond which the oldest is forgotten. Only an upload that reached the
// server and whose answer was lost counts, and one of the same copy over the same snapshot counts once.
constexpr std::size_t mostUploadsRemembered = 16;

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
  if (!active()->TakeTheirs(serverData(), serverFiles)) conflictRequest->status = RequestStatus::Error;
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
  syncedFiles = ConflictResolverBase::SyncedFiles();
  if (auto saved = ProtoIO::LoadFromFile<ProtoModels::SnapshotSyncInfo>(snapshotSyncFileName)) {
    activeSnapshot = std::move(*saved);
    UpgradeEarlierBookkeeping();
  } else {
    activeSnapshot.localSnapVersion = -1;
    activeSnapshot.serverSnapSentVersion = -1;
    activeSnapshot.serverSnapAcceptedVersion = -1;
    // What the synced files hold may be ahead of the cloud's copy, which is then not taken whole, and nothing
    // tells which of the missing ones were held, so none goes up empty. A new install holds at most the first
    // player save, which allows no cloud sync yet, so nothing is held, and nothing differs until it does.
    if (HoldsSyncedFiles() && NXPlayerSettings::instance().canCloudSync()) {
      activeSnapshot.heldFiles = syncedFiles;
      activeSnapshot.agreedFiles = syncedFiles;
      activeSnapshot.agreedDigests.assign(syncedFiles.size(), "");
      log::Info("The cloud save's bookkeeping starts afresh, so it is settled again");
    }
    SaveActiveSnapshot();
  }
  // Owners load their files on first use, before the engine is made or after.
  NXFileIOPrefs& store = NXFileIOPrefs::instance();
  store.onStartedAfresh.Connect(*this, &NXSnapshotCloudSync::OnStartedAfresh);
  store.onFoundMissing.Connect(*this, &NXSnapshotCloudSync::ForgetIfHeld);
  for (const std::string& name : std::vector(store.startedAfresh())) OnStartedAfresh(name);
  for (const std::string& name : std::vector(store.foundMissing())) ForgetIfHeld(name);
  ObserveLocalFiles();
  StartRoutine(SyncPeriodically());
}

// An earlier version knew the agreed copy only by its identifier, and a change only by a renewed local one,
// so the agreed copy is what the files hold now where that marked no change, and is not known where it did.
// A held file that is gone or damaged now is not known either. Where that version kept no list of the files
// that it held, every synced file counts as held.
void NXSnapshotCloudSync::UpgradeEarlierBookkeeping() {
  ProtoModels::SnapshotSyncInfo& info = activeSnapshot;
  const bool hasAgreed = !info.serverAcceptedGuid.value_or("").empty();
  if (info.agreedDigests.size() == info.agreedFiles.size() && (!info.agreedFiles.empty() || !hasAgreed))
    return;
  if (info.heldFiles.empty() && hasAgreed) info.heldFiles = syncedFiles;
  const bool wasChanged = info.serverAcceptedGuid != info.localGuid;
  info.agreedFiles = syncedFiles;
  info.agreedDigests.clear();
  NXFileIO& store = NXFileIO::instance();
  for (const std::string& name : syncedFiles) {
    std::optional<std::string> digest = SnapshotFiles::emptyDigest();
    if (store.FileExists(name)) {
      digest = SnapshotFiles::DigestOfLocal(name);
    } else if (IsHeld(name)) {
      digest.reset();
    }
    const bool isKnown = digest && digest != SnapshotFiles::damagedDigest && !wasChanged;
    info.agreedDigests.push_back(isKnown ? *digest : "");
  }
  SaveActiveSnapshot();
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

// The three copies

bool NXSnapshotCloudSync::IsSynced(std::string_view name) const { return Contains(syncedFiles, name); }

std::string NXSnapshotCloudSync::AgreedDigest(std::string_view name) const {
  const auto& agreed = activeSnapshot.agreedFiles;
  const auto found = std::ranges::find(agreed, name);
  if (found == agreed.end()) return SnapshotFiles::emptyDigest();
  const auto index = static_cast<std::size_t>(found - agreed.begin());
  return index < activeSnapshot.agreedDigests.size() ? activeSnapshot.agreedDigests[index] : "";
}

// A file that was never written, on a new install or before its first change, is missing as well, and so is
// one that the agreed copy holds from another device's play.
bool NXSnapshotCloudSync::IsHeld(std::string_view name) const {
  return Contains(activeSnapshot.heldFiles, name);
}

bool NXSnapshotCloudSync::Differs(std::string_view name) const {
  const std::string agreed = AgreedDigest(name);
  const auto local = localDigests.find(name);
  return agreed.empty() || agreed == SnapshotFiles::damagedDigest ||
         (local != localDigests.end() && local->second != agreed);
}

bool NXSnapshotCloudSync::haveLocalChanges() const {
  // Without a list of synced files there is nothing to compare, and only the identifiers tell.
  if (syncedFiles.empty()) return activeSnapshot.serverAcceptedGuid != activeSnapshot.localGuid;
  // An upload whose fate is not known may be on the server, and may not hold what this device holds now.
  if (activeSnapshot.serverSentGuid) return true;
  // A file that the agreed copy names and the game no longer syncs is none of the save.
  return std::ranges::any_of(syncedFiles, [this](const std::string& name) { return Differs(name); });
}

bool NXSnapshotCloudSync::HoldsSyncedFiles() const {
  NXFileIO& store = NXFileIO::instance();
  return std::ranges::any_of(syncedFiles, [&](const std::string& name) { return store.FileExists(name); });
}

// As with a write, nothing becomes a change while cloud sync is not allowed.
void NXSnapshotCloudSync::ObserveLocalFiles() {
  if (!NXPlayerSettings::instance().canCloudSync()) return;
  bool isNew = false;
  for (const std::string& name : syncedFiles) {
    if (std::optional<std::string> digest = SnapshotFiles::DigestOfLocal(name))
      isNew |= Observe(name, std::move(*digest));
  }
  if (isNew && haveLocalChanges()) UpdateSnapshot();
}

// Without a list of synced files nothing can go up, and whatever is written stays a change until there is
// one.
void NXSnapshotCloudSync::OnWritten(std::string_view path, std::string_view bytes) {
  if ((syncedFiles.empty() || IsSynced(path)) && Observe(path, SnapshotFiles::DigestOf(bytes)) &&
      haveLocalChanges())
    UpdateSnapshot();
}

// Whether the file holds what this device had not seen it hold, which the local identifier may then not
// stand for.
bool NXSnapshotCloudSync::Observe(std::string_view name, std::string digest) {
  const auto [seen, isFirst] = localDigests.try_emplace(std::string(name), digest);
  if (isFirst) return true;
  if (seen->second == digest) return false;
  seen->second = std::move(digest);
  return true;
}

void NXSnapshotCloudSync::Agree(const ProtoModels::CloudSyncData& data,
                                std::optional<std::string> localGuid) {
  ProtoModels::SnapshotSyncInfo& info = activeSnapshot;
  info.agreedFiles = syncedFiles;
  info.agreedDigests = DigestsIn(data);
  info.heldFiles.clear();
  NXFileIO& store = NXFileIO::instance();
  std::ranges::copy_if(syncedFiles, std::back_inserter(info.heldFiles),
                       [&](const std::string& name) { return store.FileExists(name); });
  info.startedAfresh.clear();
  ForgetSent([&](const Snapshot& sent) { return sent.name.version <= data.snapshotId; });
  UpdateLastKnownServerValues(data.snapshotId, data.snapshotGUID, std::move(localGuid));
}

std::vector<std::string> NXSnapshotCloudSync::DigestsIn(const ProtoModels::CloudSyncData& data) const {
  std::vector<std::string> digests;
  for (const std::string& name : syncedFiles) {
    const auto* file = ProtoModels::ProtoModelExtensions::GetFile(&data, name);
    const std::optional<std::string> bytes = file ? FromBase64(file->data.value_or("")) : "";
    const bool isReadable = bytes && SnapshotFiles::IsRecordOfItsKind(name, *bytes);
    digests.push_back(isReadable ? SnapshotFiles::DigestOf(*bytes)
                                 : std::string(SnapshotFiles::damagedDigest));
  }
  return digests;
}

std::string NXSnapshotCloudSync::ContentOf(const ProtoModels::CloudSyncData& data) const {
  return SnapshotFiles::DigestOf(fmt::format("{}", fmt::join(DigestsIn(data), "\n")));
}

// An earlier version forgot the number of the agreed snapshot over damage, and still knew its identifier.
bool NXSnapshotCloudSync::IsThisDevicesCopy(const Snapshot& held) const {
  const ProtoModels::SnapshotSyncInfo& info = activeSnapshot;
  if (held.name.guid.empty()) return false;
  const bool isAgreed =
      held.name.guid == info.serverAcceptedGuid &&
      (held.name.version == info.serverSnapAcceptedVersion || info.serverSnapAcceptedVersion == -1);
  return isAgreed || WasSent(held);
}

// What was sent

std::vector<NXSnapshotCloudSync::Snapshot> NXSnapshotCloudSync::Uploads() const {
  const ProtoModels::SnapshotSyncInfo& info = activeSnapshot;
  std::vector<Snapshot> uploads;
  const std::size_t earlier = std::min(info.earlierSentVersions.size(), info.earlierSentGuids.size());
  const bool isContentKnown = info.earlierSentContents.size() == earlier;
  for (std::size_t index = 0; index < earlier; ++index) {
    uploads.push_back({{info.earlierSentVersions[index], info.earlierSentGuids[index]},
                       isContentKnown ? info.earlierSentContents[index] : ""});
  }
  if (info.serverSentGuid) {
    uploads.push_back(
        {{info.serverSnapSentVersion, *info.serverSentGuid}, info.serverSentContent.value_or("")});
  }
  return uploads;
}

void NXSnapshotCloudSync::SetUploads(std::vector<Snapshot> uploads) {
  ProtoModels::SnapshotSyncInfo& info = activeSnapshot;
  info.serverSnapSentVersion = -1;
  info.serverSentGuid.reset();
  info.serverSentContent.reset();
  if (!uploads.empty()) {
    info.serverSnapSentVersion = uploads.back().name.version;
    info.serverSentGuid = std::move(uploads.back().name.guid);
    info.serverSentContent = std::move(uploads.back().content);
    uploads.pop_back();
  }
  info.earlierSentVersions.clear();
  info.earlierSentGuids.clear();
  info.earlierSentContents.clear();
  for (Snapshot& upload : uploads) {
    info.earlierSentVersions.push_back(upload.name.version);
    info.earlierSentGuids.push_back(std::move(upload.name.guid));
    info.earlierSentContents.push_back(std::move(upload.content));
  }
}

bool NXSnapshotCloudSync::Snapshot::IsHeldIn(const Snapshot& held) const {
  return name == held.name && (content.empty() || content == held.content);
}

bool NXSnapshotCloudSync::WasSent(const Snapshot& held) const {
  return std::ranges::any_of(Uploads(), [&](const Snapshot& upload) { return upload.IsHeldIn(held); });
}

void NXSnapshotCloudSync::RememberSent(Snapshot sent) {
  newlySent.reset();
  if (!WasSent(sent)) newlySent = sent;
  std::vector<Snapshot> uploads = Uploads();
  std::erase_if(uploads, [&](const Snapshot& earlier) { return earlier.name == sent.name; });
  uploads.push_back(std::move(sent));
  if (uploads.size() > mostUploadsRemembered) uploads.erase(uploads.begin());
  SetUploads(std::move(uploads));
  SaveActiveSnapshot();
}

void NXSnapshotCloudSync::ForgetSent(const std::function<bool(const Snapshot&)>& isGone) {
  std::vector<Snapshot> uploads = Uploads();
  std::erase_if(uploads, isGone);
  SetUploads(std::move(uploads));
}

// A server accepts only the number after the one it holds, so an upload numbered no higher than that is
// either what it holds or never will be. It holds nothing only while no device has uploaded.
void NXSnapshotCloudSync::SeenOnServer(const Snapshot& held, const CloudSyncRequest& request) {
  const bool isUpdate = dynamic_cast<const UpdateCloudSyncDataRequest*>(&request) != nullptr;
  const SnapshotName sent{request.snapshotId, request.snapshotGUID.value_or("")};
  ForgetSent([&](const Snapshot& upload) {
    return (upload.name.version <= held.name.version && !upload.IsHeldIn(held)) ||
           (isUpdate && upload.name == sent && sent != held.name);
  });
  SaveActiveSnapshot();
}

// What started afresh

void NXSnapshotCloudSync::OnStartedAfresh(std::string_view name) {
  if (!IsSynced(name)) return;
  log::Info("{} starts afresh, so the cloud save is settled again", name);
  // Until then, across restarts, so that the settling takes the server's copy of it.
  if (!Contains(activeSnapshot.startedAfresh, name)) activeSnapshot.startedAfresh.emplace_back(name);
  std::erase(activeSnapshot.heldFiles, name);
  SaveActiveSnapshot();
  if (!NXPlayerSettings::instance().canCloudSync()) return;
  if (std::optional<std::string> digest = SnapshotFiles::DigestOfLocal(name)) {
    if (Observe(name, std::move(*digest)) && haveLocalChanges()) UpdateSnapshot();
  }
}

void NXSnapshotCloudSync::ForgetIfHeld(std::string_view missing) {
  if (IsSynced(missing) && IsHeld(missing)) OnStartedAfresh(missing);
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
  newlySent.reset();
  const RequestPtr sendable = CreateRequest();
  const RequestPtr request = inProgressRequest = sendable ? sendable : std::make_shared<CloudSyncRequest>();
  const auto finish = [engine = Handle(this), request, onComplete](const ServerRequestPtr&) {
    if (!engine) return;
    engine->lastFinishedRequest = request;
    engine->inProgressRequest = nullptr;
    // An update that went without a nonce never left the device.
    if (!request->succeeded() && !request->nonce && engine->newlySent) {
      engine->ForgetSent([&](const Snapshot& sent) { return sent.name == engine->newlySent->name; });
      engine->SaveActiveSnapshot();
    }
    Call(onComplete, request);
  };
  if (!sendable) return finish(request);
  NXServerRequestsBackend::instance()->GetCSData(request, finish);
}

// Null when there are changes but no snapshot can be made of them. A download in its place could take the
// server's copy over them.
NXSnapshotCloudSync::RequestPtr NXSnapshotCloudSync::CreateRequest() {
  // Abandoned, it leaves the bookkeeping as it was, so the next answer settles again.
  if (conflict) conflict->CancelConflict();
  ObserveLocalFiles();
  // Nothing of a part started afresh goes up before the cloud's copy of it has been taken.
  if (!haveLocalChanges() || !activeSnapshot.startedAfresh.empty()) return CreateGet();

  log::Info("cloud sync update");
  const std::optional<ProtoModels::CloudSyncData> snapshot = BuildSnapshot();
  if (!snapshot) return nullptr;
  if (!activeSnapshot.startedAfresh.empty()) return CreateGet();
  auto update = std::make_shared<UpdateCloudSyncDataRequest>();
  update->AddData(*snapshot);
  // The number came from the server, so it may be the highest there is.
  const auto next = static_cast<int>(int64_t{activeSnapshot.serverSnapAcceptedVersion} + 1);
  update->SetVersionInfo(next, snapshot->snapshotGUID);
  RememberSent({{next, snapshot->snapshotGUID}, ContentOf(*snapshot)});
  log::Info("Sending local changes {}", next);
  return update;
}

NXSnapshotCloudSync::RequestPtr NXSnapshotCloudSync::CreateGet() const {
  log::Info("cloud sync get");
  auto get = std::make_shared<GetCloudSyncDataRequest>();
  get->SetVersionInfo(activeSnapshot.serverSnapAcceptedVersion, activeSnapshot.localGuid);
  return get;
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
  // Damage found in reading may have renewed it. The identifier stands for what is sent, and for nothing
  // else.
  if (activeSnapshot.localGuid.value_or("").empty()) UpdateSnapshot();
  snapshot.snapshotId = activeSnapshot.localSnapVersion;
  snapshot.snapshotGUID = activeSnapshot.localGuid.value_or("");
  return snapshot;
}

// Judging the answer

void NXSnapshotCloudSync::HandleSyncRequestResult(const RequestPtr& request) {
  log::Info("on cloud sync finished");
  SyncReceieved();
  if (request->succeeded()) Judge(request);
  // Only once the answer before it has been settled, so that nothing it abandons is lost.
  StartPendingSync();
}

void NXSnapshotCloudSync::Judge(const RequestPtr& request) {
  const ProtoModels::CloudSyncData& data = *request->response();
  log::Info("{} {} {} server GUID {}", activeSnapshot.serverSnapAcceptedVersion, request->snapshotId,
            data.snapshotId, data.snapshotGUID);

  const Snapshot held{{data.snapshotId, data.snapshotGUID}, ContentOf(data)};
  const bool wasUpdate = dynamic_cast<UpdateCloudSyncDataRequest*>(request.get()) != nullptr;
  const bool isStored =
      wasUpdate && held.name == SnapshotName{request->snapshotId, request->snapshotGUID.value_or("")};
  const bool isOverTheAgreedOne = held.name == SnapshotName{activeSnapshot.serverSnapAcceptedVersion,
                                                            activeSnapshot.serverAcceptedGuid.value_or("")};
  auto meeting = std::make_shared<CloudSyncConflict>(
      CloudSyncConflict{.conflictRequest = request,
                        .serverFiles = SnapshotFiles::Decode(data),
                        .holdsThisDevicesCopy = held.name.guid.empty() || IsThisDevicesCopy(held)});
  SeenOnServer(held, *request);
  ObserveLocalFiles();

  const bool holdsWhatStartedAfresh = std::ranges::any_of(
      activeSnapshot.startedAfresh,
      [&](const auto& name) { return ProtoModels::ProtoModelExtensions::GetFile(&data, name) != nullptr; });
  const bool isNewer = data.snapshotId > activeSnapshot.serverSnapAcceptedVersion;
  if (!holdsWhatStartedAfresh && meeting->holdsThisDevicesCopy && meeting->serverFiles) {
    log::Info("not in conflict");
    Agree(data, activeSnapshot.localGuid);
    // An update that the server refused over another of this device's snapshots goes up again over that one.
    if (wasUpdate && !isStored && !isOverTheAgreedOne && haveLocalChanges()) {
      SynchronizeNow([this](const RequestPtr& next) { HandleSyncRequestResult(next); });
    }
  } else if (!holdsWhatStartedAfresh && !meeting->holdsThisDevicesCopy && !haveLocalChanges() && isNewer) {
    log::Info("shouldTakeNewServerVesion");
    if (!TakeTheirs(data, meeting->serverFiles)) request->status = RequestStatus::Error;
  } else {
    log::Info("is in conflict");
    if (conflict) conflict->CancelConflict();
    conflict = std::move(meeting);
    Settle(conflict);
  }
}

// This device's copy of a part that started afresh is lost, so the server's is taken first, whatever the rest
// then becomes: this device's own copy over which the rest goes up, another device's copy that is taken
// whole where nothing else here changed, or one for the rule.
//
// The files taken and the bookkeeping of what is then agreed are saved as one, so that a game that dies on
// the way is found at its next start either as before or as after, never holding a mix of the two copies.
void NXSnapshotCloudSync::Settle(const std::shared_ptr<CloudSyncConflict>& open) {
  const StoreTransaction transaction;
  if (!TakeTheirsOfWhatStartedAfresh(*open)) {
    // Nothing of it goes up until the server's copy has been taken.
    open->CancelConflict();
    open->conflictRequest->status = RequestStatus::Error;
    return;
  }
  if (open->holdsThisDevicesCopy) return open->ResolveConflictUsingLocalVersion();
  if (!haveLocalChanges() && open->serverFiles &&
      open->serverData().snapshotId > activeSnapshot.serverSnapAcceptedVersion) {
    return open->ResolveConflictUsingServerVersion();
  }
  ConflictResolverBase* resolver = ConflictResolverBase::instance();
  if (!resolver || !resolver->ResolveConflict(*open)) onConflict.Emit(open);
}

// A synced file that started afresh holds nothing of the player's that the server's copy of it lacks but what
// was played on it since, so that copy is taken before the rule weighs the rest, and whatever it decides.
bool NXSnapshotCloudSync::TakeTheirsOfWhatStartedAfresh(const CloudSyncConflict& conflict) {
  if (activeSnapshot.startedAfresh.empty()) return true;
  const ProtoModels::CloudSyncData& data = conflict.serverData();
  std::vector<std::string> held;
  std::ranges::copy_if(activeSnapshot.startedAfresh, std::back_inserter(held), [&](const std::string& name) {
    return ProtoModels::ProtoModelExtensions::GetFile(&data, name) != nullptr;
  });
  // A server's copy that cannot be read is not taken, and the rule keeps this device's.
  const bool isTaken = !held.empty() && conflict.serverFiles;
  if (isTaken) {
    const SnapshotFiles files = conflict.serverFiles->Only(held);
    if (!files.ReplaceLocalFiles()) {
      ObserveLocalFiles();
      return false;
    }
    for (auto& [name, digest] : files.Digests()) Observe(name, std::move(digest));
    log::Info("The cloud save's copy of {} is taken, since this device's started afresh",
              fmt::join(held, ", "));
  }
  activeSnapshot.startedAfresh.clear();
  SaveActiveSnapshot();
  if (isTaken) AnnounceNewFiles();
  return true;
}

bool NXSnapshotCloudSync::ResolveConflictTakeTheirs(const ProtoModels::CloudSyncData& data) {
  return TakeTheirs(data, SnapshotFiles::Decode(data));
}

bool NXSnapshotCloudSync::TakeTheirs(const ProtoModels::CloudSyncData& data,
                                     const std::optional<SnapshotFiles>& files) {
  if (!files) return false;
  const StoreTransaction transaction;
  if (!files->ReplaceLocalFiles()) {
    ObserveLocalFiles();
    return false;
  }
  for (auto& [name, digest] : files->Digests()) Observe(name, std::move(digest));
  Agree(data, data.snapshotGUID);
  if (auto* resolver = ConflictResolverBase::instance()) resolver->OnConflict();
  AnnounceNewFiles();
  return true;
}

// The local copy becomes a change over the server's snapshot, so it goes up as the next one and every device
// takes it from then on. A server that refuses an update while holding the very snapshot it was sent over
// would refuse it again at once, so then the change waits for the routine.
void NXSnapshotCloudSync::ResolveConflictTakeMine(const ProtoModels::CloudSyncData& data) {
  const StoreTransaction transaction;
  // A reload before the rule may have found one more file started afresh, and nothing goes up before the
  // server's copy of it is taken: the next update is refused, and settles again.
  if (conflict && !TakeTheirsOfWhatStartedAfresh(*conflict)) return;
  const bool wasUpdate = dynamic_cast<UpdateCloudSyncDataRequest*>(lastFinishedRequest.get()) != nullptr;
  const bool isRefusedOverTheSameSnapshot = wasUpdate &&
                                            data.snapshotId == activeSnapshot.serverSnapAcceptedVersion &&
                                            activeSnapshot.serverAcceptedGuid == data.snapshotGUID;
  // The kept copy is told from what this device held before, wherever it has been sent.
  Agree(data, NewGuid());
  if (!isRefusedOverTheSameSnapshot) {
    SynchronizeNow([this](const RequestPtr& request) { HandleSyncRequestResult(request); });
  }
  synchronize();
  AnnounceNewFiles();
}

}  // namespace rivetta
