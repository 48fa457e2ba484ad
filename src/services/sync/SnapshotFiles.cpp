#include "services/sync/SnapshotFiles.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <ranges>
#include <set>
#include <utility>

#include "app/singletons/PerRun.h"
#include "engine/core/Log.h"
#include "engine/net/Digest.h"
#include "engine/platform/FileSystem.h"
#include "match3/model/level/Match3StagesDB.h"
#include "messages/ProtoError.h"
#include "messages/codec/WireReader.h"
#include "messages/save/AppRateDAO.h"
#include "messages/save/DecoratingRooms.h"
#include "messages/save/OwnedItemsDAO.h"
#include "messages/save/RoomDecoration.h"
#include "meta/inventory/InventoryDB.h"
#include "meta/inventory/PlayerInventory.h"
#include "meta/rating/RateCallerSettings.h"
#include "rooms/state/RoomsBackend.h"
#include "services/storage/NXFileIO.h"
#include "services/storage/NXFileIOPrefs.h"
#include "services/storage/NXPlayerSettings.h"
#include "services/storage/ProtoIO.h"
#include "services/sync/ConflictResolver.h"
#include "services/sync/Versions.h"

namespace rivetta {
namespace {

// What a file's entry and the snapshot hold besides the content: names, revisions and identifiers.
constexpr std::size_t envelopeBytes = 4 << 10;
// Of `CloudSyncData::files` on the wire.
constexpr uint32_t filesTag = 1;

template <class Record>
bool Decodes(std::string_view bytes) {
  return ProtoIO::LoadFromByteStream<Record>(bytes).has_value();
}

// The synced files found damaged while their owner holds a record, each told once.
PerRun<std::set<std::string, std::less<>>> rewrittenFromTheirOwner;

// The file copy; none where there is none, or where it is larger than any save.
std::optional<std::string> FileCopyOf(std::string_view name) {
  try {
    return NXFileIOPrefs::instance().FileCopy(name);
  } catch (const DamagedFileError&) {
    return std::nullopt;
  }
}

// What the store reads of the file, empty when there is none; none as above.
std::optional<std::string> StoredCopyOf(NXFileIO& store, std::string_view name) {
  try {
    return store.FileExists(name) ? store.Read(name) : "";
  } catch (const DamagedFileError&) {
    return std::nullopt;
  }
}

template <class Record>
void Loads(std::string_view file) {
  ProtoIO::LoadFromFile<Record>(file);
}

// The record that each synced file holds, as its owner loads it, and how its owner saves the one it holds. A
// synced file that is missing here is never taken from a snapshot.
struct SyncedRecord {
  std::string_view file;
  bool (*decodes)(std::string_view bytes);
  void (*loads)(std::string_view file);
  void (*saves)();
};
template <class Record>
constexpr SyncedRecord Synced(std::string_view file, void (*saves)()) {
  return {file, Decodes<Record>, Loads<Record>, saves};
}
constexpr SyncedRecord syncedRecords[] = {
    Synced<ProtoModels::PlayerModel>(NXPlayerSettings::fileName, [] { NXPlayerSettings::instance().Save(); }),
    Synced<ProtoModels::Match3Stages>(NXMatch3::Match3StagesDB::progressFilename,
                                      [] {
                                        if (const auto* stages = NXMatch3::Match3StagesDB::instance())
                                          stages->SaveModel();
                                      }),
    Synced<ProtoModels::RoomDecoration>(RoomsBackend::filename, [] { RoomsBackend::instance().Save(); }),
    Synced<ProtoModels::OwnedItemsDAO>(PlayerInventory::filename,
                                       [] { PlayerInventory::instance().owned.Save(); }),
    Synced<ProtoModels::DecoratingRooms>(InventoryDB::defaultFilename,
                                         [] {
                                           if (auto* inventory = InventoryDB::instance())
                                             inventory->SaveModel();
                                         }),
    Synced<ProtoModels::AppRateDAO>(RateCallerSettings::RateFilename,
                                    [] {
                                      if (const auto* rating = RateCallerSettings::instance()) rating->Save();
                                    }),
};

// Why a file of a snapshot may not replace the local one, or none. An empty file is an empty record.
std::optional<std::string_view> FaultIn(std::string_view name, const std::optional<std::string>& bytes) {
  if (!bytes) return "holds no Base64 text";
  const auto record = std::ranges::find(syncedRecords, name, &SyncedRecord::file);
  if (record == std::ranges::end(syncedRecords)) return "is of no record kind that the game knows";
  if (!record->decodes(*bytes)) return "is not a record of its kind";
  return std::nullopt;
}

}  // namespace

std::size_t SnapshotFiles::largestAnswer() {
  // Each writer of what it comes from takes its name, its count and two headers.
  const std::size_t versionBytes = Versions::mostWriters * (Versions::longestWriter + 16);
  return (ConflictResolverBase::SyncedFiles().size() + 1) *
             (Base64Length(NXFileIO::largestFile) + envelopeBytes) +
         versionBytes;
}

bool SnapshotFiles::HoldsFewEnoughFiles(std::string_view bytes) {
  const std::size_t synced = ConflictResolverBase::SyncedFiles().size();
  std::size_t files = 0;
  try {
    for (proto::WireReader reader(bytes); !reader.atEnd() && files <= synced;) {
      const proto::WireReader::Header header = reader.ReadHeader();
      if (header.tag == filesTag) ++files;
      reader.Skip(header.wireType);
    }
  } catch (const ProtoError&) {
    return true;
  }
  if (files <= synced) return true;
  log::Warning("Refused a cloud save: it holds more than the {} files that the game syncs", synced);
  return false;
}

bool SnapshotFiles::HoldsOnlySyncedFiles(const ProtoModels::CloudSyncData& snapshot) {
  if (snapshot.files.empty()) return true;
  std::vector<std::string> unclaimed = ConflictResolverBase::SyncedFiles();
  for (const auto& file : snapshot.files) {
    const auto synced = std::ranges::find(unclaimed, file.key.value_or(""));
    if (synced == unclaimed.end()) {
      log::Warning("Refused a cloud save: it holds a file that the game does not sync, or one file twice");
      return false;
    }
    if (Base64DecodedLength(file.data.value_or("")) > NXFileIO::largestFile) {
      log::Warning("Refused a cloud save: it holds a file of more than {} bytes", NXFileIO::largestFile);
      return false;
    }
    unclaimed.erase(synced);
  }
  return true;
}

std::optional<SnapshotFiles> SnapshotFiles::Decode(const ProtoModels::CloudSyncData& snapshot) {
  if (!HoldsOnlySyncedFiles(snapshot)) return std::nullopt;
  SnapshotFiles decoded;
  for (const auto& file : snapshot.files) {
    std::optional<std::string> bytes = file.data ? FromBase64(*file.data) : std::nullopt;
    if (const std::optional<std::string_view> fault = FaultIn(*file.key, bytes)) {
      log::Warning("Refused a cloud save: its {} {}", *file.key, *fault);
      return std::nullopt;
    }
    decoded.files.push_back({*file.key, std::move(*bytes)});
  }
  return decoded;
}

std::optional<std::string> SnapshotFiles::DigestOfLocal(std::string_view name, bool withLogin) {
  const auto digestOf = [&](std::string_view bytes) {
    return withLogin ? DigestOf(bytes) : DigestOf(name, bytes);
  };
  NXFileIOPrefs& store = NXFileIOPrefs::instance();
  const auto record = std::ranges::find(syncedRecords, name, &SyncedRecord::file);
  std::optional<std::string> first;
  try {
    for (const auto& copy : {&NXFileIOPrefs::PreferenceCopy, &NXFileIOPrefs::FileCopy}) {
      std::optional<std::string> bytes = (store.*copy)(name);
      if (!bytes) continue;
      if (record == std::ranges::end(syncedRecords) || record->decodes(*bytes)) return digestOf(*bytes);
      if (!first) first = std::move(bytes);
    }
  } catch (const DamagedFileError&) {
    return std::string(damagedDigest);
  } catch (const FileError&) {
    return std::nullopt;
  }
  return digestOf(first.value_or(""));
}

bool SnapshotFiles::IsRecordOfItsKind(std::string_view name, std::string_view bytes) {
  return !FaultIn(name, std::string(bytes));
}

std::string SnapshotFiles::DigestOf(std::string_view bytes) { return Sha256(bytes); }

std::string SnapshotFiles::DigestOf(std::string_view name, std::string_view bytes) {
  if (name != NXPlayerSettings::fileName) return DigestOf(bytes);
  std::optional<ProtoModels::PlayerModel> player =
      ProtoIO::LoadFromByteStream<ProtoModels::PlayerModel>(bytes);
  if (!player) return DigestOf(bytes);
  SetLogin(*player, {});
  const std::optional<std::string> withoutLogin = ProtoIO::SerializeToByteArray(*player);
  return DigestOf(withoutLogin.value_or(std::string(bytes)));
}

void SnapshotFiles::SetLogin(ProtoModels::PlayerModel& player, const ProtoModels::PlayerModel& login) {
  player.facebookPlayerId = login.facebookPlayerId;
  player.applePlayerId = login.applePlayerId;
  player.canCloudSync = login.canCloudSync;
  player.shownCloudSyncLogin = login.shownCloudSyncLogin;
}

SnapshotFiles SnapshotFiles::WithLoginOf(const ProtoModels::PlayerModel& login) const {
  SnapshotFiles with = *this;
  for (File& file : with.files) {
    if (file.name != NXPlayerSettings::fileName) continue;
    std::optional<ProtoModels::PlayerModel> player =
        ProtoIO::LoadFromByteStream<ProtoModels::PlayerModel>(file.bytes);
    if (!player) continue;
    SetLogin(*player, login);
    if (std::optional<std::string> bytes = ProtoIO::SerializeToByteArray(*player))
      file.bytes = std::move(*bytes);
  }
  return with;
}

const std::string& SnapshotFiles::emptyDigest() {
  static const std::string digest = DigestOf("");
  return digest;
}

std::vector<std::pair<std::string, std::string>> SnapshotFiles::Digests() const {
  std::vector<std::pair<std::string, std::string>> digests;
  for (const File& file : files) digests.emplace_back(file.name, DigestOf(file.name, file.bytes));
  return digests;
}

SnapshotFiles SnapshotFiles::Only(const std::vector<std::string>& names) const {
  SnapshotFiles some;
  std::ranges::copy_if(files, std::back_inserter(some.files),
                       [&](const File& file) { return std::ranges::find(names, file.name) != names.end(); });
  return some;
}

std::optional<std::string> SnapshotFiles::ReadToSend(NXFileIO& store, std::string_view name) {
  const auto record = std::ranges::find(syncedRecords, name, &SyncedRecord::file);
  for (bool isJudged = false;; isJudged = true) {
    try {
      const bool isThere = store.FileExists(name);
      const std::optional<std::string> bytes = StoredCopyOf(store, name);
      if (record == std::ranges::end(syncedRecords)) return bytes.value_or("");
      // A file that is not there may have been lost, which only judging it tells.
      if (bytes && record->decodes(*bytes) && (isThere || isJudged)) return bytes;
      // Where the preference holds no record, the owner reads the file copy.
      std::optional<std::string> file = FileCopyOf(name);
      if (file && record->decodes(*file)) return file;
    } catch (const FileError&) {
      return std::nullopt;
    }
    if (isJudged) return std::nullopt;
    if (ProtoIO::IsInUse(name)) {
      // What the owner holds is the player's, and writing it over both copies mends them.
      if (rewrittenFromTheirOwner->emplace(name).second) {
        log::Warning("{} is gone or holds no record, so the game writes the one it holds to it again", name);
      }
      record->saves();
    } else {
      record->loads(name);
    }
  }
}

bool SnapshotFiles::ReplaceLocalFiles() const {
  NXFileIO& store = NXFileIO::instance();
  const auto localBytes = [&](std::string_view name) {
    return store.FileExists(name) ? store.Read(name) : std::nullopt;
  };
  std::vector<Previous> replaced;
  try {
    for (const File& file : files) {
      std::optional<std::string> previous;
      try {
        previous = localBytes(file.name);
      } catch (const DamagedFileError&) {
        // A copy too large to be read is judged as its owner judges it when it loads, which keeps it aside
        // and leaves nothing of it to put back.
        const auto record = std::ranges::find(syncedRecords, file.name, &SyncedRecord::file);
        if (record != std::ranges::end(syncedRecords)) record->loads(file.name);
        previous = localBytes(file.name);
      }
      replaced.push_back({file.name, std::move(previous)});
      store.Write(file.name, file.bytes);
    }
    return true;
  } catch (const FileError& error) {
    log::Warning("The cloud save could not be stored: {}", error.what());
    for (const Previous& file : replaced | std::views::reverse) Restore(file);
    return false;
  }
}

// A file that was not there is removed again: an empty one would read as a record of zeros.
void SnapshotFiles::Restore(const Previous& file) {
  try {
    if (file.bytes) {
      NXFileIO::instance().Write(file.name, *file.bytes);
    } else {
      NXFileIO::instance().Delete(file.name);
    }
  } catch (const FileError& error) {
    log::Warning("A file could not be put back: {}", error.what());
  }
}

}  // namespace rivetta
