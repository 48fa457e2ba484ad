// Names the files of the cloud save, and decides between the local copy and the server's when both have
// changed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/data/Fields.h"
#include "services/sync/NXSnapshotCloudSync.h"

namespace rivetta {

class NXCloudSyncFileIOSync;

class ConflictResolverBase {
 public:
  virtual ~ConflictResolverBase() = default;

  // Null, which is logged every time, while the asset is missing.
  static ConflictResolverBase* instance();
  // The files of the cloud save: none while the asset is missing.
  static std::vector<std::string> SyncedFiles();

  // False leaves the conflict open.
  virtual bool ResolveConflict(NXSnapshotCloudSync::CloudSyncConflict&) { return false; }
  // After every answer to the per-file engine.
  virtual void OnConflict(NXCloudSyncFileIOSync&) {}
  // After the server's snapshot has been taken.
  virtual void OnConflict() {}
  virtual void OnBeginSync() {}
  virtual std::vector<std::string> FilesToSync() const { return {}; }
};

// The copy with more stages passed wins whole, then the one with more coins, then the local one. A server's
// copy that does not decode never wins.
class ConflictResolverNXPaddlo2015 : public ConflictResolverBase {
 public:
  enum class ConflictVersion { Local, Remote };

  struct VersionArguments {
    int stagesPassed = 0;
    int64_t coins = 0;

    auto operator<=>(const VersionArguments&) const = default;
  };

  std::vector<std::string> filesToSync;
  RIVETTA_FIELDS(filesToSync)

  static ConflictVersion GetVersionToResolve(VersionArguments localVersion, VersionArguments remoteVersion) {
    return remoteVersion > localVersion ? ConflictVersion::Remote : ConflictVersion::Local;
  }

  bool ResolveConflict(NXSnapshotCloudSync::CloudSyncConflict& conflict) override;
  std::vector<std::string> FilesToSync() const override { return filesToSync; }
};

}  // namespace rivetta
