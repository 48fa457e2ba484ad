// From nothing to the first complete picture, and on to that of the main scene. Only the first start within a
// process pays for the graphics driver, the fonts and the index of the art, so run this one alone.
#include <benchmark/benchmark.h>

#include <chrono>

#include "support/Journey.h"

namespace rivetta {
namespace {

void Start(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  for (auto _ : state) {
    const Clock::time_point launch = Clock::now();
    Journey game;
    game.Step();
    game.engine().Draw();
    state.counters["firstScreenMs"] =
        std::chrono::duration<double, std::milli>(Clock::now() - launch).count();
    game.EnterMainScene();
    game.engine().Draw();
  }
}

BENCHMARK(Start)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
}  // namespace rivetta
