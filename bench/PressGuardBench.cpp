// What the guard against presses that cannot have been meant costs: it looks once a frame at what lies under
// the last tap, and round a press that counts as it begins. `HoldsPressAt` looks twice, at the tap and at the
// point asked about, so a frame pays about half of what it measures.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/PressGuard.h"
#include "engine/render/Screen.h"
#include "support/CarJourney.h"

namespace rivetta {
namespace {

enum class Under { RoomHome, Level };

void GoTo(CarJourney& game, Under under) {
  game.ArriveOwning({"sofa"});
  if (under == Under::Level) {
    game.Tap("Controls/Play");
    game.EnterStage();
  }
}

void LookUnderTheLastTap(benchmark::State& state, Under under) {
  CarJourney game;
  GoTo(game, under);
  const Vec2 middle = screen::size / 2.0f;
  game.Tap(middle);
  game.StepSeconds(1);
  const EventSystem& events = game.engine().events();
  for (auto _ : state) benchmark::DoNotOptimize(events.HoldsPressAt(middle));
}

// A press that counts looks at what lies within reach of it, on a few points round it.
void BeginAPress(benchmark::State& state, Under under) {
  CarJourney game;
  GoTo(game, under);
  game.StepSeconds(1);
  const Vec2 middle = screen::size / 2.0f;
  PressGuard guard;
  for (auto _ : state) benchmark::DoNotOptimize(guard.Begin(Input::mouseId, middle));
}

BENCHMARK_CAPTURE(BeginAPress, RoomHome, Under::RoomHome)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BeginAPress, Level, Under::Level)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LookUnderTheLastTap, RoomHome, Under::RoomHome)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LookUnderTheLastTap, Level, Under::Level)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace rivetta
