/*
 * Settles a cloud-save conflict by two figures, stages passed and coins, taken from the live
 * models for the local side and from models built out of the server's snapshot for the other.
 */
#include "services/sync/ConflictResolver.h"

#include "engine/assets/Resources.h"
#include "match3/model/level/Match3StagesDB.h"
#include "services/storage/NXPlayerSettings.h"

namespace rivetta {

ConflictResolverBase* ConflictResolverBase::instance() {
  auto* resolver = resources::Load<ConflictResolverNXPaddlo2015>("NXServerAssets/ConflictResolver");
  if (!resolver) log::Error("No CloudSync resolver defined");
  return resolver;
}

std::vector<std::string> ConflictResolverBase::SyncedFiles() {
  const ConflictResolverBase* resolver = instance();
  return resolver ? resolver->FilesToSync() : std::vector<std::string>{};
}

bool ConflictResolverNXPaddlo2015::ResolveConflict(NXSnapshotCloudSync::CloudSyncConflict& conflict) {
  const ProtoModels::CloudSyncData& snapshot = conflict.serverData();
  const NXPlayerSettings& player = NXPlayerSettings::instance();
  VersionArguments local{.coins = player.walletManager.CurrencyCount(CurrencyType::coins)};
  VersionArguments remote{
      .coins = player.CreateFromData(&snapshot)->walletManager.CurrencyCount(CurrencyType::coins)};
  // Without the stages both counts stay 0, and the coins alone decide.
  if (const auto* stages = NXMatch3::Match3StagesDB::instance()) {
    local.stagesPassed = stages->passedStages();
    remote.stagesPassed = stages->ModelFromData(&snapshot).passedStages;
  }

  // Stages are compared before coins: 12 stages with 50 coins beat 11 with 900. A tie stays local,
  // as does a conflict without `serverFiles`, whatever the figures say.
  if (conflict.serverFiles && GetVersionToResolve(local, remote) == ConflictVersion::Remote) {
    conflict.ResolveConflictUsingServerVersion();
  } else {
    conflict.ResolveConflictUsingLocalVersion();
  }
  return true;
}

}  // namespace rivetta
