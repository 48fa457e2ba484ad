// The real car screen at 1280 x 720: a frame of the restored classic as it turns, and loading each car.
#include <benchmark/benchmark.h>

#include "rooms/state/RoomsBackend.h"
#include "support/CarJourney.h"

namespace rivetta {

namespace {

void CarFrame(benchmark::State& state, DrawStatistics (Engine::*finishFrame)()) {
  CarJourney game;
  game.OpenCarBefore("");
  DrawStatistics statistics = (game.engine().*finishFrame)();
  for (auto _ : state) {
    game.camera().Move(15, 0);
    game.Step();
    statistics = (game.engine().*finishFrame)();
  }
  state.counters["drawCalls"] = statistics.drawCalls;
}

// Up to and including its first picture.
void CarLoad(benchmark::State& state, int carIndex) {
  CarJourney game;
  RoomsBackend::instance().SetSelectedRoomIndex(carIndex);
  game.OpenCarBefore("");
  game.engine().Draw();
  for (auto _ : state) {
    game.screen().LoadScene(*CarsDB::instance()->Active());
    while (game.screen().isBusy()) game.Step();
    game.engine().Draw();
  }
}

BENCHMARK_CAPTURE(CarFrame, Update, &Engine::PrepareFrame)->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK_CAPTURE(CarFrame, Drawn, &Engine::Draw)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK_CAPTURE(CarLoad, Classic, 0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK_CAPTURE(CarLoad, Pickup, 1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

}  // namespace rivetta
