// The home screen at its fullest: a nearly finished room with a marker, both characters and the controls.
#include <benchmark/benchmark.h>

#include "support/RoomJourney.h"

namespace rivetta {
namespace {

void RoomFrame(benchmark::State& state, DrawStatistics (Engine::*finishFrame)()) {
  RoomJourney game;
  game.ArriveOwningAllBut({"bookcase"});
  game.StepSeconds(1);

  DrawStatistics statistics = (game.engine().*finishFrame)();
  for (auto _ : state) {
    game.Step();
    statistics = (game.engine().*finishFrame)();
  }
  state.counters["drawCalls"] = statistics.drawCalls;
}

// From choosing the other room to its first drawn frame. One is built in, and one comes in a bundle.
void RoomLoad(benchmark::State& state) {
  RoomJourney game;
  game.ArriveOwningAllBut({});
  game.engine().Draw();

  for (auto _ : state) {
    RoomsBackend::instance().SetSelectedRoomIndex(1 - RoomsBackend::instance().selectedRoomIndex());
    const float start = frame::Time();
    game.home().Init();
    game.WaitForRoom();
    game.engine().Draw();
    state.counters["frames"] = std::round((frame::Time() - start) / frame::nominalSeconds);
  }
}

BENCHMARK_CAPTURE(RoomFrame, Update, &Engine::PrepareFrame)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RoomFrame, Drawn, &Engine::Draw)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();
BENCHMARK(RoomLoad)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(4);

}  // namespace
}  // namespace rivetta
