// What the cloud save pays to tell a change by the bytes of the synced files, on the records of a returning
// player: the digests of this device's files, taken at start and before each sync, those of an answer's
// files, taken when the device agrees with the server, and the test for a change pending, made every frame.
#include <benchmark/benchmark.h>

#include "ReturningPlayer.h"
#include "engine/platform/TextEncoding.h"
#include "messages/backend/CloudSyncData.h"
#include "services/storage/NXFileIO.h"
#include "services/storage/NXPlayerSettings.h"
#include "services/sync/ConflictResolver.h"
#include "services/sync/NXSnapshotCloudSync.h"
#include "services/sync/SnapshotFiles.h"
#include "support/HeadlessGame.h"

namespace rivetta {
namespace {

// With cloud sync allowed.
void MakeSyncingPlayer() {
  NXPlayerSettings::instance().SetCanCloudSync(true);
  MakeReturningPlayer();
}

void OfTheLocalFiles(benchmark::State& state) {
  HeadlessGame game;
  MakeSyncingPlayer();
  const std::vector<std::string> synced = ConflictResolverBase::SyncedFiles();
  for (auto _ : state) {
    for (const std::string& name : synced) benchmark::DoNotOptimize(SnapshotFiles::DigestOfLocal(name));
  }
}

void OfAnAnswer(benchmark::State& state) {
  HeadlessGame game;
  MakeSyncingPlayer();
  ProtoModels::CloudSyncData answer{.snapshotId = 7, .snapshotGUID = "theirs"};
  for (const std::string& name : ConflictResolverBase::SyncedFiles()) {
    NXFileIO& store = NXFileIO::instance();
    answer.files.push_back({.key = name,
                            .guid = "",
                            .data = ToBase64(store.FileExists(name) ? store.Read(name).value_or("") : "")});
  }
  for (auto _ : state) {
    for (const auto& file : answer.files) {
      const std::optional<std::string> bytes = FromBase64(*file.data);
      benchmark::DoNotOptimize(SnapshotFiles::IsRecordOfItsKind(*file.key, *bytes));
      benchmark::DoNotOptimize(SnapshotFiles::DigestOf(*bytes));
    }
  }
}

void ChangesPending(benchmark::State& state) {
  HeadlessGame game;
  MakeSyncingPlayer();
  const NXSnapshotCloudSync& cloud = *NXSnapshotCloudSync::active();
  for (auto _ : state) benchmark::DoNotOptimize(cloud.haveLocalChanges());
}

}  // namespace

BENCHMARK(OfTheLocalFiles)->Name("CloudDigests/OfTheLocalFiles")->Unit(benchmark::kMicrosecond);
BENCHMARK(OfAnAnswer)->Name("CloudDigests/OfAnAnswer")->Unit(benchmark::kMicrosecond);
BENCHMARK(ChangesPending)->Name("CloudDigests/ChangesPending")->Unit(benchmark::kMicrosecond);

}  // namespace rivetta
