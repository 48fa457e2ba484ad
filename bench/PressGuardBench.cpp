// What the guard against presses that cannot have been meant costs: it looks once a frame at what lies under
// the last tap. `HoldsPressAt` looks twice, at the tap and at the point asked about, so a frame pays about
// half of what it measures.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/render/Screen.h"
#include "support/CarJourney.h"

namespace rivetta {
namespace {

enum class Under { RoomHome, Level };

void LookUnderTheLastTap(benchmark::State& state, Under under) {
  CarJourney game;
  game.ArriveOwning({"sofa"});
  if (under == Under::Level) {
    game.Tap("Controls/Play");
    game.EnterStage();
  }
  const Vec2 middle = screen::size / 2.0f;
  game.Tap(middle);
  game.StepSeconds(1);
  const EventSystem& events = game.engine().events();
  for (auto _ : state) benchmark::DoNotOptimize(events.HoldsPressAt(middle));
}

BENCHMARK_CAPTURE(LookUnderTheLastTap, RoomHome, Under::RoomHome)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LookUnderTheLastTap, Level, Under::Level)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace rivetta
