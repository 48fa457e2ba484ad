// The files of a server's snapshot, all checked before any of them replaces a local one.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "messages/backend/CloudSyncData.h"
#include "messages/save/PlayerModel.h"
#include "services/storage/NXFileIO.h"

namespace rivetta {

class SnapshotFiles {
 public:
  // Of an answer that holds every file the game syncs at its largest.
  static std::size_t largestAnswer();
  // Whether the bytes of a snapshot hold no more files than the game syncs, counted before anything is
  // decoded: a file entry can take two bytes of an answer and a hundred times that once decoded. Says why not
  // in one warning; bytes that are no snapshot are left to the decoder.
  static bool HoldsFewEnoughFiles(std::string_view bytes);
  // Whether the snapshot holds only files that the game syncs, each once and no larger than the store's
  // `NXFileIO::largestFile`, in the bytes that its Base64 text stands for. Says why not in one warning.
  static bool HoldsOnlySyncedFiles(const ProtoModels::CloudSyncData& snapshot);

  // None unless the snapshot holds only synced files and every content is Base64 of a record of its file's
  // kind. Names the first file that is not in one warning.
  static std::optional<SnapshotFiles> Decode(const ProtoModels::CloudSyncData& snapshot);

  // The bytes of a synced file as they are to travel: the copy that its owner reads, empty when it does not
  // exist, and none when it cannot be read now or holds no record of its kind. Copies that hold none, and a
  // file that is not there, are first judged as the file's owner judges them when it loads, so damage is kept
  // aside, and the cloud save told, before anything travels: the file then goes as the empty record that its
  // owner starts from. Once the owner holds a record, though, that record is written to the file again, with
  // one warning, and goes.
  static std::optional<std::string> ReadToSend(NXFileIO& store, std::string_view name);

  // The SHA-256 of the bytes of a synced file as they would travel, read without judging or mending
  // anything: of the copy that its owner reads, of the empty text where there is none, and of the copy read
  // first where none holds a record of its kind. None when a copy cannot be read just now; one that is
  // damaged gives `damagedDigest`, which no bytes have. With the login, as an earlier version told a change.
  static std::optional<std::string> DigestOfLocal(std::string_view name, bool withLogin = false);
  static std::string DigestOf(std::string_view bytes);
  // Of a synced file's bytes as a change is told by: the player's file without the login, which is the
  // device's and no progress.
  static std::string DigestOf(std::string_view name, std::string_view bytes);
  static const std::string& emptyDigest();
  // Whether the bytes are a record of the kind that the synced file holds.
  static bool IsRecordOfItsKind(std::string_view name, std::string_view bytes);
  static constexpr std::string_view damagedDigest = "damaged";

  // Those of the files that have these names.
  SnapshotFiles Only(const std::vector<std::string>& names) const;

  // The same files, where the player's keeps the login of `login`.
  SnapshotFiles WithLoginOf(const ProtoModels::PlayerModel& login) const;

  // Through the default store, so nothing counts as a local change. When a write fails, puts back what it had
  // replaced, as far as the disk lets it, and answers false. A local copy too large to be read is kept aside
  // first, as its owner's load would keep it, and is not put back.
  bool ReplaceLocalFiles() const;

  // Each file's name and the digest of its bytes.
  std::vector<std::pair<std::string, std::string>> Digests() const;

 private:
  struct File {
    std::string name;
    std::string bytes;
  };

  // A file as it was before a snapshot replaced it: none when there was no file.
  struct Previous {
    std::string name;
    std::optional<std::string> bytes;
  };

  static void Restore(const Previous& file);
  static void SetLogin(ProtoModels::PlayerModel& player, const ProtoModels::PlayerModel& login);

  std::vector<File> files;
};

}  // namespace rivetta
