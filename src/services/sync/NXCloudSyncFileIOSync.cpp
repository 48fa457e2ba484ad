/*
 * Tracks, for each synced file, a local guid, the server's last two states and a conflict flag,
 * and exchanges changes with the server. A write gives the file a new guid, and a guid that
 * differs from the server's marks it as staged. After a delay that bundles writes, `synchronize`
 * uploads what is staged or, with nothing staged, fetches the server's state. The answer updates
 * the entries, flags conflicts and goes to the resolver, then to the listeners of
 * `onNewCloudData`.
 */
#include "services/sync/NXCloudSyncFileIOSync.h"

#include <algorithm>
#include <utility>

#include "app/config/ConfigBase.h"
#include "app/config/NXDebug.h"
#include "engine/core/Log.h"
#include "engine/platform/Guid.h"
#include "messages/backend/ProtoModelExtensions.h"
#include "services/backend/NXServerRequestsBackend.h"
#include "services/backend/Secrets.h"
#include "services/storage/NXFileIOPrefs.h"
#include "services/sync/ConflictResolver.h"
#include "services/sync/SnapshotFiles.h"

namespace rivetta {
namespace {

using ServerState = std::optional<ProtoModels::CloudSyncData::CloudSyncFile>;

constexpr std::chrono::minutes countingWindow{1};

// The mark that `Hold` leaves: in conflict and without a local guid.
bool IsHeld(const NXCloudSyncFileIOSync::FileInfo& info) { return info.isInConflict && !info.localGuid; }

// A held file is sent only while no server state is known for it, so a fresh record does not
// replace progress that the server has. Any other file is staged when the server has none or the
// guids differ.
bool IsStaged(const NXCloudSyncFileIOSync::FileInfo& info) {
  if (IsHeld(info)) return !info.serverState;
  return !info.serverState || info.localGuid != info.serverState->guid;
}

// None for no state, for a state without data and for data that is not Base64.
std::optional<std::string> BytesIn(const ServerState& state) {
  return state && state->data ? FromBase64(*state->data) : std::nullopt;
}

std::string GuidIn(const ServerState& state) { return state ? state->guid.value_or("") : ""; }

}  // namespace

// The order matters: the saved entries are loaded first, so that known files keep their guids, and
// missing ones are added before the calls to `Hold`, which passes over a file without an entry.
void NXCloudSyncFileIOSync::Init() {
  if (auto saved = ProtoIO::LoadFromFile<ProtoModels::CloudSyncInfo>(cloudSyncInfoFileName)) {
    cloudSyncInfo = std::move(*saved);
  } else {
    Save();
  }
  if (const ConflictResolverBase* resolver = ConflictResolverBase::instance()) {
    for (const std::string& name : resolver->FilesToSync()) {
      NXDebug::DebugLog(name);
      if (GetCloudSyncFileInfo(name)) continue;
      log::Info("info is null");
      SetGuid(name, NewGuid());
    }
  }
  // Owners load their files on first use, before the engine is made or after.
  NXFileIOPrefs& store = NXFileIOPrefs::instance();
  // Connected first for the files still to come; the loop then catches up on those that started
  // afresh earlier. It walks a copy, so nothing done in `Hold` can disturb the iteration.
  store.onStartedAfresh.Connect(*this, &NXCloudSyncFileIOSync::Hold);
  for (const std::string& name : std::vector(store.startedAfresh())) Hold(name);
  SyncWithDelay();
}

void NXCloudSyncFileIOSync::OnApplicationPause(bool isPaused) {
  if (!isPaused) SyncWithDelay();
}

void NXCloudSyncFileIOSync::OnFileWritten(std::string_view filename) {
  NXDebug::DebugLog("CloudSyncWrite");
  const FileInfo* info = GetCloudSyncFileInfo(filename);
  // A held file gets no new guid, since one would end the hold and stage the fresh record against
  // the server's copy.
  if (info && IsHeld(*info)) return SyncWithDelay();
  SetGuid(filename, NewGuid());
}

void NXCloudSyncFileIOSync::Hold(std::string_view startedAfresh) {
  // Every synced file has an entry from the start.
  if (!GetCloudSyncFileInfo(startedAfresh)) return;
  log::Info("{} starts afresh, so it waits for the conflict to be resolved", startedAfresh);
  FileInfo& info = GetOrAddInfo(startedAfresh);
  info.isInConflict = true;
  info.localGuid.reset();
  Save();
}

void NXCloudSyncFileIOSync::SetGuid(std::string_view filename, std::string guid) {
  GetOrAddInfo(filename).localGuid = std::move(guid);
  // Saved before the sync is scheduled, so the new guid does not depend on the wait being
  // completed.
  Save();
  SyncWithDelay();
}

// Calls made during the wait fold into the one already scheduled. The count starts again at 0 once
// the window has passed: with a `maxSyncFrequency` of 3, the syncs counted 0, 1 and 2 wait the
// usual delay, and the next waits for the rest of the window.
void NXCloudSyncFileIOSync::SyncWithDelay() {
  if (std::exchange(isInSync, true)) return;
  ++syncCountForMinute;
  if (cloudSyncStartTime + countingWindow < DateTime::Now()) {
    syncCountForMinute = 0;
    cloudSyncStartTime = DateTime::Now();
  }
  StartRoutine(SyncAfterDelay());
}

Routine NXCloudSyncFileIOSync::SyncAfterDelay() {
  NXDebug::DebugLog("Starting sync");
  const ConfigBase& config = ConfigBase::instance();
  const auto restOfWindow =
      static_cast<float>(TotalSeconds(cloudSyncStartTime + countingWindow - DateTime::Now()));
  Routine wait =
      WaitSeconds(syncCountForMinute < config.maxSyncFrequency ? config.cloudSyncTimeDelay : restOfWindow);
  co_await wait;
  synchronize();
  // Cleared once the request is handed over, not when it is answered, so a write made in between
  // schedules a sync of its own.
  isInSync = false;
}

void NXCloudSyncFileIOSync::synchronize() {
  NXDebug::DebugLog("Sending sync");
  if (auto* resolver = ConflictResolverBase::instance()) resolver->OnBeginSync();

  // The answer may come after the engine is gone, so the handle is tested before it is used.
  const auto finish = [engine = Handle(this)](const ServerRequestPtr& request) {
    if (engine) engine->OnCloudSyncFinished(static_cast<CloudSyncRequest&>(*request));
  };
  NXServerRequestsBackend& backend = *NXServerRequestsBackend::instance();
  if (HasStagedChanges()) {
    auto update = std::make_shared<UpdateCloudSyncDataRequest>();
    update->AddData(GetDataListForChangesSinceLastSync());
    backend.UpdateCSData(std::move(update), finish);
  } else {
    backend.GetCSData(std::make_shared<GetCloudSyncDataRequest>(), finish);
  }
}

bool NXCloudSyncFileIOSync::HasStagedChanges() const {
  return std::ranges::any_of(cloudSyncInfo.files, IsStaged);
}

ProtoModels::CloudSyncData NXCloudSyncFileIOSync::GetDataListForChangesSinceLastSync() {
  NXDebug::DebugLog("changes list");
  ProtoModels::CloudSyncData changes;
  for (const FileInfo& info : cloudSyncInfo.files) {
    const std::string name = info.filename.value_or("");
    // A file that cannot be read now stays staged. One found damaged in reading is held.
    const std::optional<std::string> bytes =
        IsStaged(info) ? SnapshotFiles::ReadToSend(syncFileIO, name) : std::nullopt;
    // Asked again because reading can find the file damaged and lead to `Hold`, which changes this
    // same entry. If the server has a state for it, it is no longer staged and must not be sent.
    if (!bytes || !IsStaged(info)) continue;
    const std::string data = ToBase64(*bytes);
    // One above the server's revision, so 7 is followed by 8; a file that the server has not had
    // begins at 0.
    const auto revision = static_cast<int>(info.serverState ? int64_t{info.serverState->revision} + 1 : 0);
    changes.files.push_back({.key = name, .revision = revision, .guid = info.localGuid, .data = data});
    NXDebug::DebugLog(name);
    NXDebug::DebugLog(maskedValue);
  }
  return changes;
}

// A failed request changes no entry, so what was staged is staged still and goes with a later
// sync. Listeners are told either way.
void NXCloudSyncFileIOSync::OnCloudSyncFinished(const CloudSyncRequest& request) {
  NXDebug::DebugLog("on cloud sync finished");
  if (request.succeeded()) {
    const ProtoModels::CloudSyncData sent = request.GetRequestData().value_or(ProtoModels::CloudSyncData{});
    for (const auto& file : request.response()->files) {
      // A file not known here takes the server's guid as its local one, so it does not count as a
      // local change.
      FileInfo& info = GetOrAddInfo(*file.key, file.guid);
      info.previousServerState = std::exchange(info.serverState, file);
      const bool hasChanged = !info.previousServerState || info.previousServerState->guid != file.guid;
      const auto* uploaded = ProtoModels::ProtoModelExtensions::GetFile(&sent, *file.key);
      // A conflict needs a server state that is new here, or a held file, and is ruled out when
      // the guid is the one just uploaded. Last known A, sent B: the answer B is our own upload,
      // while C came from elsewhere and conflicts.
      info.isInConflict = (hasChanged || IsHeld(info)) && !(uploaded && uploaded->guid == file.guid);
    }
    Save();
    if (auto* resolver = ConflictResolverBase::instance()) resolver->OnConflict(*this);
  }
  onNewCloudData.Emit(*this);
}

const NXCloudSyncFileIOSync::FileInfo* NXCloudSyncFileIOSync::GetCloudSyncFileInfo(
    std::string_view filename) const {
  const auto found = std::ranges::find_if(
      cloudSyncInfo.files, [filename](const FileInfo& info) { return info.filename == filename; });
  return found == cloudSyncInfo.files.end() ? nullptr : &*found;
}

// A blank entry stands in for an unknown file, so the getters below answer it with none, an empty
// guid or no conflict.
NXCloudSyncFileIOSync::FileInfo NXCloudSyncFileIOSync::InfoOrBlank(std::string_view filename) const {
  const FileInfo* info = GetCloudSyncFileInfo(filename);
  return info ? *info : FileInfo{};
}

// The reference holds only until another entry is added, which may move the whole vector.
// `guidIfNew` is ignored for a file that has an entry.
NXCloudSyncFileIOSync::FileInfo& NXCloudSyncFileIOSync::GetOrAddInfo(
    std::string_view filename, const std::optional<std::string>& guidIfNew) {
  if (const FileInfo* info = GetCloudSyncFileInfo(filename))
    return cloudSyncInfo.files[info - cloudSyncInfo.files.data()];
  return cloudSyncInfo.files.emplace_back(
      FileInfo{.filename = std::string(filename), .localGuid = guidIfNew});
}

// Written through the default store, which the cloud save does not follow, so saving the entries
// does not set off another sync.
void NXCloudSyncFileIOSync::Save() const { ProtoIO::SaveToFile(cloudSyncInfoFileName, cloudSyncInfo); }

bool NXCloudSyncFileIOSync::IsInConflict(std::string_view filename) const {
  return InfoOrBlank(filename).isInConflict;
}

std::optional<std::string> NXCloudSyncFileIOSync::GetServerBytes(std::string_view filename) const {
  return BytesIn(InfoOrBlank(filename).serverState);
}

std::optional<std::string> NXCloudSyncFileIOSync::GetPreviousServerBytes(std::string_view filename) const {
  return BytesIn(InfoOrBlank(filename).previousServerState);
}

// Empty for an unknown file and for a held one alike.
std::string NXCloudSyncFileIOSync::GetLocalFileGuid(std::string_view filename) const {
  return InfoOrBlank(filename).localGuid.value_or("");
}

std::string NXCloudSyncFileIOSync::GetServerFileGuid(std::string_view filename) const {
  return GuidIn(InfoOrBlank(filename).serverState);
}

std::string NXCloudSyncFileIOSync::GetPreviousServerFileGuid(std::string_view filename) const {
  return GuidIn(InfoOrBlank(filename).previousServerState);
}

// Changes the entry in memory only; the next `Save` writes it. An unknown name adds no entry.
void NXCloudSyncFileIOSync::MarkResolved(std::string_view filename) {
  if (GetCloudSyncFileInfo(filename)) GetOrAddInfo(filename).isInConflict = false;
}

}  // namespace rivetta
