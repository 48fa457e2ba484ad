// The home screen at its fullest: a nearly finished room with a marker, both characters and the controls.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>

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

  double firstDrawMs = 0;
  for (auto _ : state) {
    RoomsBackend::instance().SetSelectedRoomIndex(1 - RoomsBackend::instance().selectedRoomIndex());
    const float start = frame::Time();
    game.home().Init();
    game.WaitForRoom();
    const auto drawStart = std::chrono::steady_clock::now();
    game.engine().Draw();
    state.counters["frames"] = std::round((frame::Time() - start) / frame::nominalSeconds);
    firstDrawMs +=
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - drawStart).count();
  }
  // Where the room's pictures are decoded for the card.
  state.counters["firstDrawMs"] = benchmark::Counter(firstDrawMs, benchmark::Counter::kAvgIterations);
}

// The same frame, handing freed memory back to the system as a frame does after pictures come or go in bulk.
void RoomFrameTrimmed(benchmark::State& state) {
  RoomJourney game;
  game.ArriveOwningAllBut({"bookcase"});
  game.StepSeconds(1);
  game.engine().Draw();
  for (auto _ : state) {
    game.Step();
    game.engine().Draw();
    malloc_trim(0);
  }
}

BENCHMARK_CAPTURE(RoomFrame, Update, &Engine::PrepareFrame)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RoomFrame, Drawn, &Engine::Draw)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();
BENCHMARK(RoomFrameTrimmed)
    ->Name("RoomFrame/DrawnAndTrimmed")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();
BENCHMARK(RoomLoad)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(4);

}  // namespace
}  // namespace rivetta
