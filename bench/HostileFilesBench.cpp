// What a bundle, a picture or a model from a hostile server costs the frame that meets it: the time, and how
// far the process's peak memory grows. A bundle is read whole, as a download is checked before it is cached.
// The peak counts from the start of the process, so run each of these alone (--benchmark_filter).
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <chrono>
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

// Whether the bundle loads, and how far the peak grows meanwhile beyond the bundle itself. With `readAll`,
// every file that it lists is read too, and counted when it cannot be.
void LoadOnce(benchmark::State& state, std::string bomb, bool readAll = false) {
  state.counters["fileKB"] = static_cast<double>(bomb.size()) / 1024;
  Resident::ForgetPeak();
  const double peak = Resident::Now().peakMB;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const Handle<AssetBundle> bundle = AssetBundle::LoadFromMemory(std::move(bomb));
    state.counters["openMs"] =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    state.counters["loaded"] = bundle ? 1 : 0;
    if (!bundle) continue;
    if (readAll) {
      double read = 0, unread = 0;
      for (const std::string& name : bundle->GetAllAssetNames()) {
        const std::optional<std::string> content = bundle->Read(name);
        read += content ? static_cast<double>(content->size()) : 0;
        unread += content ? 0 : 1;
      }
      state.counters["files"] = static_cast<double>(bundle->GetAllAssetNames().size());
      state.counters["readMB"] = read / 1e6;
      state.counters["unread"] = unread;
    }
    bundle->Unload();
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

// A zip64 bundle of 500 files, each carrying 16,383 extra fields in its entry of the directory, whose
// directory runs on over its larger record, in the comment of its last entry.
void DirectoryOverItsRecord(benchmark::State& state) {
  std::vector<std::pair<std::string, std::size_t>> files;
  for (int i = 0; i < 500; ++i) files.emplace_back(fmt::format("{}.json", i), 2);
  LoadOnce(state,
           ZipOfZeros(files, "over", {.zip64 = true, .directoryOverRecord = true}, {.central = 16'383}));
}
BENCHMARK(DirectoryOverItsRecord)->Unit(benchmark::kMillisecond)->Iterations(1);

// The same directory of that many files, of that many extra fields in their own headers, and a second
// directory of that many of them in the comment.
void HiddenDirectory(benchmark::State& state) {
  std::vector<std::pair<std::string, std::size_t>> files;
  for (std::int64_t i = 0; i < state.range(0); ++i) files.emplace_back(fmt::format("{}.json", i), 2);
  LoadOnce(state, ZipOfZeros(files, "hidden",
                             {.zip64 = true,
                              .directoryOverRecord = true,
                              .hiddenEntries = static_cast<int>(state.range(2))},
                             {.local = static_cast<int>(state.range(1))}));
}
BENCHMARK(HiddenDirectory)
    ->Args({4095, 0, 1})
    ->Args({16, 16'383, 16})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// One file whose name and comment are each 65,535 bytes, and 2,977 closing records in the bundle's comment
// that each describe it in a directory a byte too long, after the one that describes it truly.
void RecordsOfOneLongName(benchmark::State& state) {
  LoadOnce(state, ZipOfZeros({{std::string(65'535, 'n'), 0}}, "long", {.copies = 2'977, .copiesBeyond = 1},
                             {.comment = 65'535}));
}
BENCHMARK(RecordsOfOneLongName)->Unit(benchmark::kMillisecond)->Iterations(1);

// That many empty files with names of that many bytes, spelt alike (0) or in bytes that widen (1), every
// entry pointing at one file header (shared, 1) or each with its own (0), which are read.
void LongNames(benchmark::State& state) {
  const bool isShared = state.range(2) != 0;
  LoadOnce(state,
           ZipOfLongNames(static_cast<std::size_t>(state.range(0)), static_cast<std::size_t>(state.range(3)),
                          state.range(1) != 0 ? Spelling::wide : Spelling::alike, isShared),
           !isShared);
}
BENCHMARK(LongNames)
    ->Args({4096, 0, 1, 7'029})
    ->Args({4096, 1, 1, 7'029})
    ->Args({2048, 0, 0, 7'029})
    ->Args({4096, 0, 0, 1'000})
    ->Args({4096, 1, 0, 1'000})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// A bundle of one file of two bytes, deflated after 24 million empty blocks, read.
void EmptyBlocks(benchmark::State& state) { LoadOnce(state, ZipOfEmptyBlocks(24'000'000), true); }
BENCHMARK(EmptyBlocks)->Unit(benchmark::kMillisecond)->Iterations(1);

// Bundles of that many files of that many bytes of level text, each deflated after as many empty blocks of
// that kind (coded, fixed, stored) as deflating it could take, read whole.
void PaddedBundle(benchmark::State& state) {
  LoadOnce(state,
           ZipOfPaddedFiles(static_cast<std::size_t>(state.range(0)),
                            static_cast<std::size_t>(state.range(1)), static_cast<Padding>(state.range(2))),
           true);
}
BENCHMARK(PaddedBundle)
    ->Args({1, 16 << 20, 0})
    ->Args({4096, 4 << 10, 0})
    ->Args({1, 1 << 20, 0})
    ->Args({1, 16 << 20, 1})
    ->Args({1, 16 << 20, 2})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// The most that a bundle may cost: that many files of that many bytes, each deflated into that many empty
// blocks of the codes that cost zlib the most, and then letters that each take the slowest way through
// zlib's tables, read whole, or as far as they are read before they are found to cost too much; and beside
// them (1), in as many files of the same size, level text as it deflates.
void BundleAtTheMost(benchmark::State& state) {
  const auto files = static_cast<std::size_t>(state.range(0)),
             size = static_cast<std::size_t>(state.range(1));
  LoadOnce(state,
           state.range(3) != 0 ? ZipOfPaddedFiles(files, size, Padding::coded, 0)
                               : ZipOfCostliestFiles(files, size, static_cast<std::size_t>(state.range(2))),
           true);
}
BENCHMARK(BundleAtTheMost)
    ->Args({4096, 4 << 10, 3, 0})
    ->Args({4096, 3 << 10, 2, 0})
    ->Args({1, 16 << 20, 0, 0})
    ->Args({1, 16 << 20, 700, 0})
    ->Args({16, 1 << 20, 40, 0})
    ->Args({4096, 2 << 10, 1, 0})
    ->Args({4096, 1 << 10, 2, 0})
    ->Args({1, 16 << 20, 0, 1})
    ->Args({4096, 2 << 10, 0, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// Honest bundles, read whole: one whose last file is a stored zip of 4,095 files, and the packer's of that
// many files of a megabyte of text each.
void HonestZipOfAZip(benchmark::State& state) { LoadOnce(state, ZipHoldingAZip(4'095), true); }
BENCHMARK(HonestZipOfAZip)->Unit(benchmark::kMillisecond)->Iterations(1);

// One file of 16 MiB of level text, deflated as it comes.
void HonestText(benchmark::State& state) {
  LoadOnce(state, ZipOfPaddedFiles(1, 16 << 20, Padding::coded, 0), true);
}
BENCHMARK(HonestText)->Unit(benchmark::kMillisecond)->Iterations(1);

void HonestPackedBundle(benchmark::State& state) {
  AssetBundle::Files files;
  for (std::int64_t i = 0; i < state.range(0); ++i) {
    std::string& text = files[fmt::format("levels/{:03}.json", i)];
    for (int line = 0; text.size() < (1u << 20); ++line)
      text += fmt::format("{{\"line\": {}, \"of\": {}}}\n", line, i);
  }
  LoadOnce(state, AssetBundle::Pack("honest", files), true);
}
BENCHMARK(HonestPackedBundle)->Arg(4)->Arg(12)->Unit(benchmark::kMillisecond)->Iterations(1);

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
