// Five hundred turning sprites from one atlas: what it costs to batch them, and to draw them.
#include <benchmark/benchmark.h>

#include <array>

#include "support/Stage.h"

namespace rivetta {
namespace {

// `finishFrame` is the only difference between the two benchmarks: the scene and the loop are the
// same, so their times can be compared.
void Sprites(benchmark::State& state, DrawStatistics (Engine::*finishFrame)()) {
  constexpr int columns = 25;
  constexpr int rows = 20;
  constexpr std::array names{"ui/icons/coin", "ui/icons/star", "ui/icons/heart", "ui/icons/gift"};

  Stage stage;
  GameObject& field = stage.root.AddChild("field");
  for (int i = 0; i < columns * rows; ++i) {
    GameObject& object = field.AddChild("sprite");
    // Integer division gives the row: sprite 27 is in column 2, row 1, its centre at (0.1, 0.075)
    // of the field.
    const Vec2 cell = (Vec2(i % columns, i / columns) + 0.5f) / Vec2(columns, rows);
    object.SetLocalPosition({(cell - 0.5f) * screen::size, 0});
    object.AddComponent<SpriteRenderer>(Sprite::Find(names[i % names.size()])).size = Vec2(48);
  }

  DrawStatistics statistics = (stage.engine.*finishFrame)();
  for (auto _ : state) {
    stage.engine.Step();
    // Turned after the step and before the frame is finished, so each measured frame has new
    // rotations to work through.
    for (GameObject& object : field.children()) object.SetLocalRotation(Euler(0, 0, frame::Time() * 90));
    statistics = (stage.engine.*finishFrame)();
  }
  // From the last frame alone, not a sum over the iterations.
  state.counters["drawCalls"] = statistics.drawCalls;
}

BENCHMARK_CAPTURE(Sprites, Update, &Engine::PrepareFrame)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Sprites, Drawn, &Engine::Draw)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace rivetta
