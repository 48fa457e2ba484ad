// What a damaged file of the simulated store's purchases costs the start that finds it: the store's first
// query reads what it can of it, and keeps the file aside.
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "meta/store/InAppBackend.h"
#include "services/storage/NXFileIO.h"
#include "support/HeadlessGame.h"

namespace rivetta {
namespace {

// A file of the largest size that is read, all opening braces but the closing one at its end.
void DamagedStoreFile(benchmark::State& state) {
  for (auto _ : state) {
    HeadlessGame game({.settings = R"({"simulatedStore": {"outcome": "Success"}})"});
    game.Stop();
    game.disk->Write(game.dataFolder / "simulatedStore.json",
                     std::string(NXFileIO::largestFile - 1, '{') + "}");
    game.Start();
    const auto start = std::chrono::steady_clock::now();
    InAppBackend::instance();
    game.Step(4);
    state.counters["queryMs"] =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  }
}
BENCHMARK(DamagedStoreFile)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace rivetta
