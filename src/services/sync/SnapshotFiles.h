// The files of a server's snapshot, all checked before any of them replaces a local one.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "messages/backend/CloudSyncData.h"

namespace rivetta {

class SnapshotFiles {
 public:
  // None unless every name is a bare file name, every content is Base64, and the player save and the stage
  // progress are records of their kinds.
  static std::optional<SnapshotFiles> Decode(const ProtoModels::CloudSyncData& snapshot);

  // Through the default store, so nothing counts as a local change. When a write fails, puts back what it had
  // replaced, as far as the disk lets it, and answers false.
  bool ReplaceLocalFiles() const;

 private:
  struct File {
    std::string name;
    std::string bytes;
  };

  static void Restore(const File& file);

  std::vector<File> files;
};

}  // namespace rivetta
