#include "services/sync/NXSnapshotCloudSync.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <iterator>
#include <limits>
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
// Marks, in what is put by for an account left, a part that the account's copy owes.
constexpr int32_t owedRevision = 1;

void AnnounceNewFiles() {
  if (auto* bus = NXNotificationCenter::instance()) bus->Broadcast(FileIOChanges::conflictResolvedMessage);
}

bool Contains(const std::vector<std::string>& names, std::string_view name) {
  return std::ranges::find(names, name) != names.end();
}

bool IsUpdate(const CloudSyncRequest& request) {
  return dynamic_cast<const UpdateCloudSyncDataRequest*>(&request) != nullptr;
}

// What this device's files come from, as its record keeps it or put it by for an account left. Once its
// changes have come on top of a copy of as many writers as a copy may carry, it comes from more, and still
// from every one of them: read as none, every copy would come after it, and its next change would claim to
// come from almost nothing.
std::optional<Versions> OwnVersions(const std::vector<std::string>& writers,
                                    const std::vector<int64_t>& changes) {
  return Versions::From(writers, changes, std::numeric_limits<std::size_t>::max());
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

// A last sync that the clock puts in the future says nothing of how long ago it was.
bool NXSnapshotCloudSync::syncNeeded() {
  const NXSnapshotCloudSync* engine = active();
  if (!engine || !NXPlayerSettings::instance().canCloudSync()) return false;
  const auto sinceLastSync = DateTime::Now() - engine->lastSyncTime;
  return engine->applicationPausedTimes != engine->applicationPausedTimesWhenLastSync ||
         sinceLastSync > longestTimeBetweenSyncs || sinceLastSync < TimeSpan::zero();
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
    activeSnapshot.writer = NewGuid();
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
  FileIOChanges::instance().OnChange({*this, &NXSnapshotCloudSync::ReloadBookkeeping});
  // Owners load their files on first use, before the engine is made or after.
  NXFileIOPrefs& store = NXFileIOPrefs::instance();
  store.onStartedAfresh.Connect(*this, &NXSnapshotCloudSync::OnStartedAfresh);
  store.onFoundMissing.Connect(*this, &NXSnapshotCloudSync::ForgetIfHeld);
  for (const std::string& name : std::vector(store.startedAfresh())) OnStartedAfresh(name);
  for (const std::string& name : std::vector(store.foundMissing())) ForgetIfHeld(name);
  ObserveLocalFiles();
  StartRoutine(SyncPeriodically());
}

// An earlier version knew a snapshot only by its number and identifier, so the one that the files come from
// is the latest upload whose fate was not known, or else the one last accepted, as their numbers say. The
// oldest version knew a change only by a renewed local identifier, so what the files hold now is that
// snapshot's where that marked no change, and is not known where it did; a held file that is gone or damaged
// now is not known either. Where that version kept no list of the files that it held, the files there now
// were held: one that it never wrote is no loss.
void NXSnapshotCloudSync::UpgradeEarlierBookkeeping() {
  ProtoModels::SnapshotSyncInfo& info = activeSnapshot;
  if (info.writer) return;
  info.writer = NewGuid();
  info.writerChanges = 0;
  // Its numbers are those of the account that the device last spoke with, where it still knows which.
  if (auto* backend = NXServerRequestsBackend::instance(); backend && !info.account) {
    if (std::string account = backend->cachedPlayerId(); !account.empty()) info.account = std::move(account);
  }
  const bool hasAccepted = !info.serverAcceptedGuid.value_or("").empty();
  // The latest upload of unknown fate is not known to be on the server, so it goes again; what it held is
  // known by its identifier, and by the digest of its files where the files still hold them.
  const bool hasSent = info.serverSentGuid.has_value();
  Versions held;
  if (hasSent) {
    held = Versions::OfEarlier(std::max(info.serverSnapSentVersion, info.serverSnapAcceptedVersion));
  } else if (hasAccepted) {
    held = Versions::OfEarlier(info.serverSnapAcceptedVersion);
  }
  held.WriteTo(info.heldWriters, info.heldChanges);
  info.heldGuid = hasSent ? info.serverSentGuid : info.serverAcceptedGuid;
  KnowAgainWhatTheFilesHold(hasSent);
  info.serverSnapSentVersion = -1;
  info.serverSentGuid.reset();
  info.serverSentContent.reset();
  info.earlierSentVersions.clear();
  info.earlierSentGuids.clear();
  info.earlierSentContents.clear();

  const bool knowsHeldFiles =
      info.agreedDigests.size() == info.agreedFiles.size() && !info.agreedFiles.empty();
  if (!knowsHeldFiles && hasAccepted) {
    NXFileIO& store = NXFileIO::instance();
    if (info.heldFiles.empty()) {
      std::ranges::copy_if(syncedFiles, std::back_inserter(info.heldFiles),
                           [&](const std::string& name) { return store.FileExists(name); });
    }
    const bool wasChanged = info.serverAcceptedGuid != info.localGuid;
    info.agreedFiles = syncedFiles;
    info.agreedDigests.clear();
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
  }
  SaveActiveSnapshot();
}

// That version knew a file by the digest of all of its bytes, the login included, and an upload by the digest
// of those of its files, where a login is no change now. A player's file that still holds what it knew is
// known again, and so are the files where they hold all of the latest upload of unknown fate; where they do
// not, that upload counts as changed.
void NXSnapshotCloudSync::KnowAgainWhatTheFilesHold(bool hasSent) {
  ProtoModels::SnapshotSyncInfo& info = activeSnapshot;
  if (hasSent) {
    std::vector<std::string> earlier;
    for (const std::string& name : syncedFiles)
      earlier.push_back(SnapshotFiles::DigestOfLocal(name, true).value_or(""));
    const bool holdsTheUpload =
        !info.agreedFiles.empty() &&
        info.serverSentContent == SnapshotFiles::DigestOf(fmt::format("{}", fmt::join(earlier, "\n")));
    if (!holdsTheUpload) return info.agreedDigests.assign(info.agreedFiles.size(), "");
    info.agreedFiles = syncedFiles;
    info.agreedDigests.clear();
    for (const std::string& name : syncedFiles)
      info.agreedDigests.push_back(SnapshotFiles::DigestOfLocal(name).value_or(""));
    return;
  }
  const auto player = std::ranges::find(info.agreedFiles, NXPlayerSettings::fileName);
  const auto index = static_cast<std::size_t>(player - info.agreedFiles.begin());
  if (player == info.agreedFiles.end() || index >= info.agreedDigests.size()) return;
  std::string& digest = info.agreedDigests[index];
  if (!digest.empty() && SnapshotFiles::DigestOfLocal(*player, true) == digest)
    digest = SnapshotFiles::DigestOfLocal(*player).value_or("");
}

// As the store has it, when saves have been dropped; one that cannot be read leaves what is held.
void NXSnapshotCloudSync::ReloadBookkeeping() {
  if (auto saved = ProtoIO::LoadFromFile<ProtoModels::SnapshotSyncInfo>(snapshotSyncFileName))
    activeSnapshot = std::move(*saved);
}

NXFileIO& NXSnapshotCloudSync::GetDefaultFileIO() {
  return NXPlayerSettings::instance().canCloudSync() ? syncFileIO : NXFileIO::instance();
}

// Bookkeeping

void NXSnapshotCloudSync::UpdateSnapshot() {
  activeSnapshot.localGuid = NewGuid();
  SaveActiveSnapshot();
}

bool NXSnapshotCloudSync::SaveActiveSnapshot() const {
  return ProtoIO::SaveToFile(snapshotSyncFileName, activeSnapshot);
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

// The copies

bool NXSnapshotCloudSync::IsSynced(std::string_view name) const { return Contains(syncedFiles, name); }

std::string NXSnapshotCloudSync::HeldDigest(std::string_view name) const {
  const auto& held = activeSnapshot.agreedFiles;
  const auto found = std::ranges::find(held, name);
  if (found == held.end()) return SnapshotFiles::emptyDigest();
  const auto index = static_cast<std::size_t>(found - held.begin());
  return index < activeSnapshot.agreedDigests.size() ? activeSnapshot.agreedDigests[index] : "";
}

// A file that was never written, on a new install or before its first change, is missing as well, and so is
// one that the snapshot holds from another device's play.
bool NXSnapshotCloudSync::IsHeld(std::string_view name) const {
  return Contains(activeSnapshot.heldFiles, name);
}

bool NXSnapshotCloudSync::Differs(std::string_view name) const {
  const std::string held = HeldDigest(name);
  const auto local = localDigests.find(name);
  return held.empty() || held == SnapshotFiles::damagedDigest ||
         (local != localDigests.end() && local->second != held);
}

// A file that the snapshot names and the game no longer syncs is none of the save.
bool NXSnapshotCloudSync::HasChanged() const {
  return std::ranges::any_of(syncedFiles, [this](const std::string& name) { return Differs(name); });
}

bool NXSnapshotCloudSync::haveLocalChanges() const {
  // Without a list of synced files there is nothing to compare, and only the identifiers tell.
  if (syncedFiles.empty()) return activeSnapshot.serverAcceptedGuid != activeSnapshot.localGuid;
  return HasChanged() ||
         activeSnapshot.heldGuid.value_or("") != activeSnapshot.serverAcceptedGuid.value_or("");
}

Versions NXSnapshotCloudSync::HeldVersions() const {
  return OwnVersions(activeSnapshot.heldWriters, activeSnapshot.heldChanges).value_or(Versions{});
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
  if (isNew && HasChanged()) UpdateSnapshot();
}

// Without a list of synced files nothing can go up, and whatever is written stays a change until there is
// one.
void NXSnapshotCloudSync::OnWritten(std::string_view path, std::string_view bytes) {
  if ((syncedFiles.empty() || IsSynced(path)) && Observe(path, SnapshotFiles::DigestOf(path, bytes)) &&
      HasChanged())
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

void NXSnapshotCloudSync::Hold(const Versions& versions, std::string guid,
                               const ProtoModels::CloudSyncData* data) {
  ProtoModels::SnapshotSyncInfo& info = activeSnapshot;
  versions.WriteTo(info.heldWriters, info.heldChanges);
  info.heldGuid = std::move(guid);
  info.agreedFiles = syncedFiles;
  if (data) {
    info.agreedDigests = DigestsIn(*data);
  } else {
    info.agreedDigests.assign(syncedFiles.size(), "");
  }
  info.heldFiles.clear();
  NXFileIO& store = NXFileIO::instance();
  std::ranges::copy_if(syncedFiles, std::back_inserter(info.heldFiles),
                       [&](const std::string& name) { return store.FileExists(name); });
  info.startedAfresh.clear();
  RenewWriterUnlessHeld(versions);
}

// A writer whose latest change the files no longer hold gives way to a new one: its next change would claim
// to hold that one. So does a writer of which they hold more changes than it made, as a copy damaged or
// forged on the way may claim: its next change would hold fewer than the copy it comes from, and every server
// would refuse it.
void NXSnapshotCloudSync::RenewWriterUnlessHeld(const Versions& versions) {
  ProtoModels::SnapshotSyncInfo& info = activeSnapshot;
  if (!info.writer || versions.ChangesOf(*info.writer) != info.writerChanges) {
    info.writer = NewGuid();
    info.writerChanges = 0;
  }
}

void NXSnapshotCloudSync::Accept(const ProtoModels::CloudSyncData& data) {
  KnowWhatTheCloudHolds(data);
  UpdateLastKnownServerValues(data.snapshotId, data.snapshotGUID, activeSnapshot.localGuid);
}

void NXSnapshotCloudSync::KnowWhatTheCloudHolds(const ProtoModels::CloudSyncData& data) {
  activeSnapshot.acceptedFiles = syncedFiles;
  activeSnapshot.acceptedDigests = DigestsIn(data);
}

std::vector<std::string> NXSnapshotCloudSync::DigestsIn(const ProtoModels::CloudSyncData& data) const {
  std::vector<std::string> digests;
  for (const std::string& name : syncedFiles) {
    const auto* file = ProtoModels::ProtoModelExtensions::GetFile(&data, name);
    const std::optional<std::string> bytes = file ? FromBase64(file->data.value_or("")) : "";
    const bool isReadable = bytes && SnapshotFiles::IsRecordOfItsKind(name, *bytes);
    digests.push_back(isReadable ? SnapshotFiles::DigestOf(name, *bytes)
                                 : std::string(SnapshotFiles::damagedDigest));
  }
  return digests;
}

// Accounts

void NXSnapshotCloudSync::UseAccount(const std::string& account) {
  ProtoModels::SnapshotSyncInfo& info = activeSnapshot;
  if (account.empty() || info.account == account) return;
  if (info.account) {
    const CloudLeft leaving{.isInStep = info.heldGuid.value_or("") == info.serverAcceptedGuid.value_or(""),
                            .files = std::exchange(info.acceptedFiles, {}),
                            .digests = std::exchange(info.acceptedDigests, {})};
    PutByWhatIsHeld(leaving);
    HeldVersions().OfAnotherAccount(*info.account, account).WriteTo(info.heldWriters, info.heldChanges);
    // A record of an earlier version kept no writer for the accounts left.
    info.otherWriters.resize(info.otherAccounts.size());
    info.otherWriterChanges.resize(info.otherAccounts.size());
    info.otherAccounts.push_back(*info.account);
    info.otherAcceptedVersions.push_back(info.serverSnapAcceptedVersion);
    info.otherAcceptedGuids.push_back(info.serverAcceptedGuid.value_or(""));
    info.otherWriters.push_back(info.writer.value_or(""));
    info.otherWriterChanges.push_back(info.writerChanges);
    info.serverSnapAcceptedVersion = -1;
    info.serverAcceptedGuid.reset();
    // Each account has a writer of its own on this device. A copy of this device's data may play on the
    // account left as its writer: a change made here under that writer would bear the count of the copy's
    // next one there, and the two would pass for one change.
    info.writer = NewGuid();
    info.writerChanges = 0;
    const auto found = std::ranges::find(info.otherAccounts, account);
    const auto index = static_cast<std::size_t>(found - info.otherAccounts.begin());
    if (found != info.otherAccounts.end() && index < info.otherAcceptedVersions.size() &&
        index < info.otherAcceptedGuids.size()) {
      info.serverSnapAcceptedVersion = info.otherAcceptedVersions[index];
      info.serverAcceptedGuid = info.otherAcceptedGuids[index];
      if (index < info.otherWriters.size() && index < info.otherWriterChanges.size() &&
          !info.otherWriters[index].empty()) {
        info.writer = info.otherWriters[index];
        info.writerChanges = info.otherWriterChanges[index];
      }
      const auto at = static_cast<std::ptrdiff_t>(index);
      info.otherAccounts.erase(found);
      info.otherAcceptedVersions.erase(info.otherAcceptedVersions.begin() + at);
      info.otherAcceptedGuids.erase(info.otherAcceptedGuids.begin() + at);
      if (index < info.otherWriters.size()) info.otherWriters.erase(info.otherWriters.begin() + at);
      if (index < info.otherWriterChanges.size())
        info.otherWriterChanges.erase(info.otherWriterChanges.begin() + at);
    }
    log::Info("The cloud save is another account's now");
    HoldAgainWhatWasLeft(account, leaving);
    RenewWriterUnlessHeld(HeldVersions());
  }
  info.account = account;
  SaveActiveSnapshot();
}

// What the files come from is put by as the account's, replacing what was put by before. A part that started
// afresh and that this account's copy has not given back yet is marked as owed; so is one that another
// account is owed where it holds just what this account's cloud holds: the copies of the other accounts may
// come from this one's without holding its part.
void NXSnapshotCloudSync::PutByWhatIsHeld(const CloudLeft& leaving) {
  ProtoModels::SnapshotSyncInfo& info = activeSnapshot;
  const auto isOwedElsewhere = [&](const std::string& name) {
    for (std::size_t index = 0; index < info.leftAccounts.size() && index < info.leftCopies.size(); ++index) {
      const auto* file = ProtoModels::ProtoModelExtensions::GetFile(&info.leftCopies[index], name);
      if (info.leftAccounts[index] != info.account && file && file->revision == owedRevision) return true;
    }
    return false;
  };
  ProtoModels::CloudSyncData held{
      .snapshotGUID = info.heldGuid.value_or(""), .writers = info.heldWriters, .changes = info.heldChanges};
  for (const std::string& name : info.agreedFiles) {
    const std::string agreed = HeldDigest(name);
    const bool isOwed =
        Contains(info.startedAfresh, name) || (isOwedElsewhere(name) && leaving.Holds(name, agreed));
    held.files.push_back({.key = name, .revision = isOwed ? owedRevision : 0, .guid = agreed});
  }
  TakeOutWhatWasLeft(*info.account);
  info.leftAccounts.push_back(*info.account);
  info.leftCopies.push_back(std::move(held));
}

// Files that hold just what they held when the device left the account come from that copy again, whatever
// the device met on the other account: going up there, or weighed by the rule, is no change of the player's.
// A part that had started afresh there is owed still by that account's copy, whatever the other account's
// gave in its place, as long as the files come from the copy left: taken first, it is the player's again.
// The part taken then leaves the files in place of the other account's, so the copy just put by for that
// account is owed its part in turn: each return gives each account its own, and the files hold just that
// account's copy again, no change that another device must weigh.
void NXSnapshotCloudSync::HoldAgainWhatWasLeft(const std::string& account, const CloudLeft& cloudLeft) {
  const std::optional<ProtoModels::CloudSyncData> left = TakeOutWhatWasLeft(account);
  if (!left || left->snapshotGUID.empty()) return;
  const std::optional<Versions> versions = OwnVersions(left->writers, left->changes);
  if (!versions) return;
  ProtoModels::SnapshotSyncInfo& info = activeSnapshot;
  const auto leaving = std::ranges::find(info.leftAccounts, info.account.value_or(""));
  const auto leavingIndex = static_cast<std::size_t>(leaving - info.leftAccounts.begin());
  ProtoModels::CloudSyncData* leftHere =
      leaving != info.leftAccounts.end() && leavingIndex < info.leftCopies.size()
          ? &info.leftCopies[leavingIndex]
          : nullptr;
  const auto digestIn = [](const ProtoModels::CloudSyncData* copy, const std::string& name) {
    const auto* file = copy ? ProtoModels::ProtoModelExtensions::GetFile(copy, name) : nullptr;
    return file ? file->guid.value_or("") : "";
  };
  // A part that may hold play of the account being left which its cloud has not taken, changed since its copy
  // was agreed or sent without an answer, is not replaced unweighed by what this one is owed. One that holds
  // just what that cloud answered is, whatever else is on the way there.
  const auto isOwed = [&](const std::string& name) {
    const auto* file = ProtoModels::ProtoModelExtensions::GetFile(&*left, name);
    return file && file->revision == owedRevision && cloudLeft.Holds(name, digestIn(leftHere, name));
  };
  const Versions::Descent descent = HeldVersions().Compare(*versions);
  const bool holdsIt = std::ranges::all_of(syncedFiles, [&](const std::string& name) {
    const std::string digest = digestIn(&*left, name);
    return !digest.empty() && digest != SnapshotFiles::damagedDigest &&
           (isOwed(name) || SnapshotFiles::DigestOfLocal(name) == digest);
  });
  bool isOwing = false;
  if (holdsIt || descent == Versions::Descent::Same || descent == Versions::Descent::After) {
    for (const std::string& name : syncedFiles) {
      if (!isOwed(name)) continue;
      isOwing = true;
      if (!Contains(info.startedAfresh, name)) info.startedAfresh.push_back(name);
      if (!leftHere) continue;
      for (auto& file : leftHere->files) {
        if (file.key == name) file.revision = owedRevision;
      }
    }
  }
  if (!holdsIt && !isOwing) return;
  info.heldGuid = left->snapshotGUID;
  info.localGuid = left->snapshotGUID;
  versions->WriteTo(info.heldWriters, info.heldChanges);
  info.agreedFiles = syncedFiles;
  info.agreedDigests.clear();
  for (const std::string& name : syncedFiles) info.agreedDigests.push_back(digestIn(&*left, name));
  RenewWriterUnlessHeld(*versions);
  log::Info("This device holds again the copy of that account that it left");
}

std::optional<std::string> NXSnapshotCloudSync::CloudLeft::DigestOf(std::string_view name) const {
  const auto found = std::ranges::find(files, name);
  const auto index = static_cast<std::size_t>(found - files.begin());
  if (found == files.end() || index >= digests.size()) return std::nullopt;
  return digests[index];
}

// Before an answer, the copy that the files come from is that cloud's while it is the one accepted; where
// that holds no known record of the file, nothing tells otherwise.
bool NXSnapshotCloudSync::CloudLeft::Holds(const std::string& name, const std::string& agreed) const {
  const std::optional<std::string> local = SnapshotFiles::DigestOfLocal(name);
  if (const std::optional<std::string> answered = DigestOf(name)) return local == answered;
  return isInStep && (agreed.empty() || agreed == SnapshotFiles::damagedDigest || local == agreed);
}

std::optional<ProtoModels::CloudSyncData> NXSnapshotCloudSync::TakeOutWhatWasLeft(
    const std::string& account) {
  ProtoModels::SnapshotSyncInfo& info = activeSnapshot;
  const auto found = std::ranges::find(info.leftAccounts, account);
  const auto index = found - info.leftAccounts.begin();
  if (found == info.leftAccounts.end()) return std::nullopt;
  info.leftAccounts.erase(found);
  if (static_cast<std::size_t>(index) >= info.leftCopies.size()) return std::nullopt;
  ProtoModels::CloudSyncData left = std::move(info.leftCopies[static_cast<std::size_t>(index)]);
  info.leftCopies.erase(info.leftCopies.begin() + index);
  return left;
}

// What started afresh

void NXSnapshotCloudSync::OnStartedAfresh(std::string_view name) {
  if (!IsSynced(name)) return;
  log::Info("{} starts afresh, so the cloud save is settled again", name);
  // Until then, across restarts, so that the settling takes the server's copy of it.
  if (!Contains(activeSnapshot.startedAfresh, name)) activeSnapshot.startedAfresh.emplace_back(name);
  std::erase(activeSnapshot.heldFiles, name);
  // Lost while the files still come from the copy left with another account, before this one's copy has been
  // met, it was that account's part, which its copy then owes. Once this account's cloud has answered, the
  // part is this account's.
  for (ProtoModels::CloudSyncData& left : activeSnapshot.leftCopies) {
    if (!activeSnapshot.acceptedFiles.empty()) break;
    if (left.snapshotGUID.empty() || left.snapshotGUID != activeSnapshot.heldGuid.value_or("")) continue;
    for (auto& file : left.files) {
      if (file.key == name) file.revision = owedRevision;
    }
  }
  SaveActiveSnapshot();
  if (!NXPlayerSettings::instance().canCloudSync()) return;
  if (std::optional<std::string> digest = SnapshotFiles::DigestOfLocal(name)) {
    if (Observe(name, std::move(*digest)) && HasChanged()) UpdateSnapshot();
  }
}

void NXSnapshotCloudSync::ForgetIfHeld(std::string_view missing) {
  if (IsSynced(missing) && IsHeld(missing)) OnStartedAfresh(missing);
}

// Read as an upload reads them, so that a file whose owner has not loaded it yet, and which holds no record
// of its kind or is gone, counts as started afresh and not as a change of the player's; before a login is
// taken up, since it was lost with the play of the account that the device was on.
void NXSnapshotCloudSync::LoadSyncedFiles() {
  for (const std::string& name : syncedFiles) SnapshotFiles::ReadToSend(syncFileIO, name);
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
  const RequestPtr sendable = CreateRequest();
  const RequestPtr request = inProgressRequest = sendable ? sendable : std::make_shared<CloudSyncRequest>();
  const auto finish = [engine = Handle(this), request, onComplete](const ServerRequestPtr&) {
    if (!engine) return;
    engine->lastFinishedRequest = request;
    engine->inProgressRequest = nullptr;
    Call(onComplete, request);
  };
  if (!sendable) return finish(request);
  if (IsUpdate(*request) && !NXFileIOPrefs::instance().isOnTheDisk(snapshotSyncFileName)) {
    return StartRoutine(SendOnceRecorded(request, finish));
  }
  NXServerRequestsBackend::instance()->GetCSData(request, finish);
}

// An upload whose record is held by a transaction, or by the store's writer, goes once that has written it;
// one whose record could not be written waits, with a warning, until the store has written it, as it does
// with the next save of any file. One whose record was dropped with the transaction does not go.
Routine NXSnapshotCloudSync::SendOnceRecorded(RequestPtr request, ServerRequest::OnComplete finish) {
  NXFileIOPrefs& store = NXFileIOPrefs::instance();
  for (bool isWarned = false; !store.isOnTheDisk(snapshotSyncFileName);) {
    if (!isWarned && store.unwritten().contains(snapshotSyncFileName)) {
      log::Warning("The cloud save waits to send this device's copy until its record of it is saved");
      isWarned = true;
    }
    co_await nextFrame;
  }
  if (activeSnapshot.heldGuid != request->snapshotGUID) co_return finish(request);
  NXServerRequestsBackend::instance()->GetCSData(request, finish);
}

// Null when there are changes but no snapshot can be made of them. A download in its place could take the
// server's copy over them.
NXSnapshotCloudSync::RequestPtr NXSnapshotCloudSync::CreateRequest() {
  // Abandoned, it leaves the bookkeeping as it was, so the next answer settles again.
  if (conflict) conflict->CancelConflict();
  // After a login the id is asked for again, and until it is known the files may be another account's: what
  // they hold is stamped as a change of an account only once an answer has told which one it is.
  bool isAccountKnown = true;
  LoadSyncedFiles();
  if (auto* backend = NXServerRequestsBackend::instance()) {
    const std::string account = backend->cachedPlayerId();
    isAccountKnown = !account.empty() || !activeSnapshot.account;
    UseAccount(account);
  }
  ObserveLocalFiles();
  // Nothing of a part started afresh goes up before the cloud's copy of it has been taken.
  if (!isAccountKnown || !haveLocalChanges() || !activeSnapshot.startedAfresh.empty()) return CreateGet();

  log::Info("cloud sync update");
  std::optional<ProtoModels::CloudSyncData> snapshot = BuildSnapshot();
  if (!snapshot) return nullptr;
  // Reading may have found one.
  if (!activeSnapshot.startedAfresh.empty()) return CreateGet();
  Stamp(*snapshot);
  auto update = std::make_shared<UpdateCloudSyncDataRequest>();
  update->AddData(*snapshot);
  // The number came from the server, so it may be the highest there is.
  const auto next = static_cast<int>(int64_t{activeSnapshot.serverSnapAcceptedVersion} + 1);
  update->SetVersionInfo(next, snapshot->snapshotGUID);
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
  snapshot.snapshotId = activeSnapshot.localSnapVersion;
  return snapshot;
}

// A changed copy becomes one more change of this device's writer over the snapshot that the files come
// from; an unchanged one goes again as that snapshot. Either way the files are that snapshot from then on.
void NXSnapshotCloudSync::Stamp(ProtoModels::CloudSyncData& snapshot) {
  ProtoModels::SnapshotSyncInfo& info = activeSnapshot;
  Versions versions = HeldVersions();
  std::string guid = info.heldGuid.value_or("");
  if (HasChanged() || guid.empty()) {
    if (!info.writer) info.writer = NewGuid();
    versions = versions.With(*info.writer, ++info.writerChanges);
    guid = NewGuid();
    Hold(versions, guid, &snapshot);
  }
  info.localGuid = guid;
  SaveActiveSnapshot();
  snapshot.snapshotGUID = guid;
  versions.WriteTo(snapshot.writers, snapshot.changes);
}

// Judging the answer

void NXSnapshotCloudSync::HandleSyncRequestResult(const RequestPtr& request) {
  log::Info("on cloud sync finished");
  SyncReceieved();
  if (request->succeeded()) Judge(request);
  // Only once the answer before it has been settled, so that nothing it abandons is lost.
  StartPendingSync();
}

// The files taken and the bookkeeping of what is then held are saved as one, so that a game that dies on the
// way is found at its next start either as before or as after, never holding a mix of the two copies.
void NXSnapshotCloudSync::Judge(const RequestPtr& request) {
  const ProtoModels::CloudSyncData& data = *request->response();
  log::Info("{} {} {} server GUID {}", activeSnapshot.serverSnapAcceptedVersion, request->snapshotId,
            data.snapshotId, data.snapshotGUID);
  LoadSyncedFiles();
  UseAccount(request->pid);
  auto meeting = std::make_shared<CloudSyncConflict>(
      CloudSyncConflict{.conflictRequest = request, .serverFiles = SnapshotFiles::Decode(data)});
  ObserveLocalFiles();

  const StoreTransaction transaction;
  const bool isSettling = !activeSnapshot.startedAfresh.empty();
  if (!TakeTheirsOfWhatStartedAfresh(data, meeting->serverFiles)) {
    // Nothing of it goes up until the server's copy has been taken.
    request->status = RequestStatus::Error;
    return;
  }
  switch (DescentOf(data)) {
    case Versions::Descent::Same:
    case Versions::Descent::Before: log::Info("not in conflict"); return GoUpOver(data, *request, isSettling);
    case Versions::Descent::After:
      if (meeting->serverFiles) {
        log::Info("shouldTakeNewServerVesion");
        if (!TakeTheirs(data, meeting->serverFiles)) request->status = RequestStatus::Error;
        return;
      }
      break;
    case Versions::Descent::Apart: break;
  }
  log::Info("is in conflict");
  if (conflict) conflict->CancelConflict();
  conflict = std::move(meeting);
  Settle(conflict);
}

// The server's copy is this device's where they come from the same changes and hold the same files, as far as
// they are known, or, where none is, bear the same identifier; this device's copy has changed since when a
// file differs. A copy that holds more changes of this device's writer than it made comes from changes of
// that writer that this device does not know, as after its data was put back from a backup or copied to
// another device: then a change that it sent and the server has not taken may be another one under the same
// count, and the two are weighed.
Versions::Descent NXSnapshotCloudSync::DescentOf(const ProtoModels::CloudSyncData& data) const {
  const ProtoModels::SnapshotSyncInfo& info = activeSnapshot;
  const Versions theirs = Versions::Of(data);
  // A record that does not say what the files come from: read as none, every copy would come after it.
  const std::optional<Versions> held = OwnVersions(info.heldWriters, info.heldChanges);
  if (!held) return Versions::Descent::Apart;
  const bool isUnknownOfItsWriter = info.writer && theirs.ChangesOf(*info.writer) > info.writerChanges;
  if (isUnknownOfItsWriter && info.heldGuid != info.serverAcceptedGuid) return Versions::Descent::Apart;
  const Versions::Descent descent = theirs.Compare(*held);
  const bool hasChanged = HasChanged();
  if (descent == Versions::Descent::Same) {
    const std::vector<std::string> digests = DigestsIn(data);
    bool isKnown = false;
    for (std::size_t index = 0; index < syncedFiles.size(); ++index) {
      const std::string held = HeldDigest(syncedFiles[index]);
      if (!held.empty() && held != digests[index]) return Versions::Descent::Apart;
      isKnown |= !held.empty();
    }
    if (!isKnown && activeSnapshot.heldGuid.value_or("") != data.snapshotGUID)
      return Versions::Descent::Apart;
    return Versions::Descent::Same;
  }
  if (descent == Versions::Descent::After && hasChanged) return Versions::Descent::Apart;
  return descent;
}

// An update refused over a snapshot that it comes from goes up again over that one, and so does what changed
// here once a part that started afresh has been settled. A server that refuses an
// update while holding the very snapshot it was sent over would refuse it again at once, so then the copy
// waits for the routine, as it does after a download.
void NXSnapshotCloudSync::GoUpOver(const ProtoModels::CloudSyncData& data, const CloudSyncRequest& request,
                                   bool isSettling) {
  const bool isRefusedOverIt = request.snapshotId == int64_t{data.snapshotId} + 1;
  const bool isOwnUpload = IsUpdate(request) && request.snapshotGUID.value_or("") == data.snapshotGUID;
  Accept(data);
  if (((IsUpdate(request) && !isOwnUpload && !isRefusedOverIt) || isSettling) && haveLocalChanges()) {
    SynchronizeNow([this](const RequestPtr& next) { HandleSyncRequestResult(next); });
  }
}

void NXSnapshotCloudSync::Settle(const std::shared_ptr<CloudSyncConflict>& open) {
  ConflictResolverBase* resolver = ConflictResolverBase::instance();
  if (!resolver || !resolver->ResolveConflict(*open)) onConflict.Emit(open);
}

// A synced file that started afresh holds nothing of the player's that the server's copy of it lacks but what
// was played on it since, so that copy is taken before the rest is judged, and whatever is decided. Where the
// server's copy comes from the one that the files come from, what is taken of it is no change of this
// device's either, so a device that changed nothing else takes the rest whole.
bool NXSnapshotCloudSync::TakeTheirsOfWhatStartedAfresh(const ProtoModels::CloudSyncData& data,
                                                        const std::optional<SnapshotFiles>& files) {
  if (activeSnapshot.startedAfresh.empty()) return true;
  std::vector<std::string> held;
  std::ranges::copy_if(activeSnapshot.startedAfresh, std::back_inserter(held), [&](const std::string& name) {
    return ProtoModels::ProtoModelExtensions::GetFile(&data, name) != nullptr;
  });
  // A server's copy that cannot be read is not taken, and the rule keeps this device's.
  const bool isTaken = !held.empty() && files;
  if (isTaken) {
    const SnapshotFiles some = files->Only(held);
    if (!some.ReplaceLocalFiles()) {
      ObserveLocalFiles();
      return false;
    }
    const bool comesAfter = Versions::Of(data).Compare(HeldVersions()) == Versions::Descent::After;
    ProtoModels::SnapshotSyncInfo& info = activeSnapshot;
    for (auto& [name, digest] : some.Digests()) {
      const auto agreed = std::ranges::find(info.agreedFiles, name);
      const auto index = static_cast<std::size_t>(agreed - info.agreedFiles.begin());
      if (comesAfter && agreed != info.agreedFiles.end() && index < info.agreedDigests.size())
        info.agreedDigests[index] = digest;
      Observe(name, std::move(digest));
    }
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

// The login stays this device's.
bool NXSnapshotCloudSync::TakeTheirs(const ProtoModels::CloudSyncData& data,
                                     const std::optional<SnapshotFiles>& files) {
  if (!files) return false;
  const StoreTransaction transaction;
  const SnapshotFiles taken = files->WithLoginOf(NXPlayerSettings::instance().model);
  if (!taken.ReplaceLocalFiles()) {
    ObserveLocalFiles();
    return false;
  }
  for (auto& [name, digest] : taken.Digests()) Observe(name, std::move(digest));
  Hold(Versions::Of(data), data.snapshotGUID, &data);
  KnowWhatTheCloudHolds(data);
  UpdateLastKnownServerValues(data.snapshotId, data.snapshotGUID, data.snapshotGUID);
  if (auto* resolver = ConflictResolverBase::instance()) resolver->OnConflict();
  AnnounceNewFiles();
  return true;
}

// The local copy becomes a change over both its own snapshot and the server's, so it goes up as the next one
// and every device takes it from then on.
void NXSnapshotCloudSync::ResolveConflictTakeMine(const ProtoModels::CloudSyncData& data) {
  const StoreTransaction transaction;
  // A reload before the rule may have found one more file started afresh, and nothing goes up before the
  // server's copy of it is taken: the next update is refused, and settles again.
  if (conflict && !TakeTheirsOfWhatStartedAfresh(data, conflict->serverFiles)) return;
  const Versions versions = HeldVersions().Joined(Versions::Of(data));
  Hold(versions, activeSnapshot.heldGuid.value_or(""), nullptr);
  activeSnapshot.localGuid = NewGuid();
  Accept(data);
  const bool isRefusedOverIt = lastFinishedRequest && IsUpdate(*lastFinishedRequest) &&
                               lastFinishedRequest->snapshotId == int64_t{data.snapshotId} + 1;
  if (!isRefusedOverIt)
    SynchronizeNow([this](const RequestPtr& request) { HandleSyncRequestResult(request); });
  synchronize();
  AnnounceNewFiles();
}

}  // namespace rivetta
