// What a bundle, a picture or a model from a hostile server costs the frame that meets it: the time, and how
// far the process's peak memory grows. A bundle is read whole, as a download is checked before it is cached.
// The peak counts from the start of the process, so run each of these alone (--benchmark_filter).
#include <benchmark/benchmark.h>

#include <span>
#include <string>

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
