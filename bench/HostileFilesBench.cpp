// What a bundle, a picture or a model from a hostile server costs the frame that meets it: the time, and how
// far the process's peak memory grows. A bundle is read whole, as a download is checked before it is cached.
// The peak counts from the start of the process, so run each of these alone (--benchmark_filter).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/models/Gltf.h"
#include "engine/render/Bitmap.h"
#include "services/bundles/files/AssetBundle.h"
#include "support/Bombs.h"
#include "support/Resident.h"

namespace rivetta {
namespace {

void BundleBomb(benchmark::State& state) {
  const std::string bomb = ZipOfZeros({{"model.glb", 255u << 20}});
  const double peak = Resident::Now().peakMB;
  for (auto _ : state) {
    const Handle<AssetBundle> bundle = AssetBundle::LoadFromMemory(bomb);
    if (!bundle) continue;
    for (const std::string& name : bundle->GetAllAssetNames()) benchmark::DoNotOptimize(bundle->Read(name));
    bundle->Unload();
  }
  state.counters["fileKB"] = static_cast<double>(bomb.size()) / 1024;
  state.counters["peakGrowthMB"] = Resident::Now().peakMB - peak;
}
BENCHMARK(BundleBomb)->Unit(benchmark::kMillisecond)->Iterations(3);

// Whether the bundle loads, and how far the peak grows meanwhile.
void LoadOnce(benchmark::State& state, std::string bomb) {
  state.counters["fileKB"] = static_cast<double>(bomb.size()) / 1024;
  Resident::ForgetPeak();
  const double peak = Resident::Now().peakMB;
  for (auto _ : state) {
    const Handle<AssetBundle> bundle = AssetBundle::LoadFromMemory(std::move(bomb));
    state.counters["loaded"] = bundle ? 1 : 0;
    if (bundle) bundle->Unload();
  }
  state.counters["peakGrowthMB"] = Resident::Now().peakMB - peak;
}

// A bundle of that many empty files that hides the count from a first look: a false closing record in the
// comment of the true one, in a zip64 bundle a short record that claims a single file, or, within the
// count, the true record again that many times, each in the comment of the one before.
void CrowdedBundle(benchmark::State& state) {
  const auto count = static_cast<std::size_t>(state.range(0));
  const auto copies = static_cast<int>(state.range(1));
  std::string bomb;
  {
    std::vector<std::pair<std::string, std::size_t>> files;
    for (std::size_t i = 0; i < count; ++i) files.emplace_back(std::to_string(i), 0);
    bomb = copies > 0       ? ZipOfZeros(files, "crowd", {.copies = copies})
           : count < 0xffff ? ZipOfZeros(files, "crowd " + FalseClosingRecord(1) + " and on")
                            : ZipOfZeros(files, "crowd", {.zip64 = true, .claimedFiles = 1});
  }
  LoadOnce(state, std::move(bomb));
}
BENCHMARK(CrowdedBundle)
    ->Args({60'000, 0})
    ->Args({600'000, 0})
    ->Args({4096, 2978})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// A zip that is a directory alone, of that many entries of no file, whose closing record claims that many
// of them in a directory of that size (0: the whole directory).
void DirectoryBeyondItsCount(benchmark::State& state) {
  const auto size = static_cast<std::uint32_t>(state.range(2));
  LoadOnce(state, DirectoryOfNothing(static_cast<std::size_t>(state.range(0)),
                                     static_cast<std::uint16_t>(state.range(1)),
                                     size > 0 ? std::optional(size) : std::nullopt));
}
BENCHMARK(DirectoryBeyondItsCount)
    ->Args({524'288, 0, 0})
    ->Args({500'000, 0, 0})
    ->Args({600'000, 2, 100})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// A bundle of one file whose comment is full of closing records that each claim no file in room for one.
void RecordsOfRoomForOne(benchmark::State& state) {
  std::string records;
  for (int i = 0; i < 2'978; ++i) records += FalseClosingRecord(0, 46);
  LoadOnce(state, ZipOfZeros({{"scene.json", 2}}, "signed " + records));
}
BENCHMARK(RecordsOfRoomForOne)->Unit(benchmark::kMillisecond)->Iterations(1);

// A bundle of that many files, each carrying that many extra fields in its entry of the directory and that
// many in its own header, closed by its record and that many more in its comment.
void FieldsOfFewFiles(benchmark::State& state) {
  std::vector<std::pair<std::string, std::size_t>> files;
  for (std::int64_t i = 0; i < state.range(0); ++i) files.emplace_back(std::to_string(i), 2);
  LoadOnce(state, ZipOfZeros(files, "fields", {.copies = static_cast<int>(state.range(3))},
                             {.local = static_cast<int>(state.range(2)),
                              .central = static_cast<int>(state.range(1))}));
}
BENCHMARK(FieldsOfFewFiles)
    ->Args({500, 16'383, 0, 0})
    ->Args({16, 1, 16'383, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// A black square of that side: the largest that is decoded, and one far beyond it.
void PictureBomb(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  const std::string bomb = BlackPng(side, side);
  const double peak = Resident::Now().peakMB;
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        Bitmap::Decode(std::span(reinterpret_cast<const uint8_t*>(bomb.data()), bomb.size())));
  }
  state.counters["fileKB"] = static_cast<double>(bomb.size()) / 1024;
  state.counters["peakGrowthMB"] = Resident::Now().peakMB - peak;
}
BENCHMARK(PictureBomb)->Arg(Bitmap::largestSide)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(1);

// A model of ten textures that each show one black square of the largest side.
void ModelOfManyPictures(benchmark::State& state) {
  const std::string bomb = GltfOfPictures(BlackPng(Bitmap::largestSide, Bitmap::largestSide), 10);
  const double peak = Resident::Now().peakMB;
  for (auto _ : state) {
    try {
      benchmark::DoNotOptimize(ReadGltf(bomb, "bomb.gltf"));
    } catch (const DataError&) {
    }
  }
  state.counters["fileKB"] = static_cast<double>(bomb.size()) / 1024;
  state.counters["peakGrowthMB"] = Resident::Now().peakMB - peak;
}
BENCHMARK(ModelOfManyPictures)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace rivetta
