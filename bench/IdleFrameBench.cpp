// What a frame costs as the game plays it, drawn and shown, while the player only looks: at each home screen,
// and at a level opened from each. The car's view and a picture that has not changed are not drawn again, so
// `shown` counts the frames whose picture reached the window.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/render/Graphics.h"
#include "match3/game/Match3Game.h"
#include "match3/game/Match3GameParams.h"
#include "match3/model/level/Match3StagesDB.h"
#include "support/CarJourney.h"

namespace rivetta {
namespace {

enum class Place { Room, Car };
enum class View { Home, Level };

void OpenLevel(CarJourney& game, Place place) {
  NXMatch3::Match3StagesDB::instance()->SetStagesPassed(1);
  const auto params = std::make_shared<NXMatch3::Match3GameParams>();
  if (place == Place::Car) {
    game.screen().StartGame(params);
  } else {
    game.Tap("Controls/Play");
    game.EnterStage();
  }
  game.WaitUntil("the board", [&] { return game.world().FindComponent<NXMatch3::Match3Game>() != nullptr; });
}

void IdleFrame(benchmark::State& state, Place place, View view) {
  CarJourney game;
  if (place == Place::Car) {
    game.OpenCarBefore("");
  } else {
    game.ArriveOwning({"sofa"});
  }
  if (view == View::Level) OpenLevel(game, place);
  game.StepSeconds(3);

  Engine& engine = game.engine();
  const int64_t shownBefore = engine.picturesShown();
  for (auto _ : state) {
    game.application().Step(frame::nominalSeconds, Drawing::On);
    engine.graphics().Finish();
  }
  state.counters["shown"] = benchmark::Counter(static_cast<double>(engine.picturesShown() - shownBefore),
                                               benchmark::Counter::kAvgIterations);
}

void InMilliseconds(benchmark::internal::Benchmark* benchmark) {
  benchmark->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
}

BENCHMARK_CAPTURE(IdleFrame, RoomHome, Place::Room, View::Home)->Apply(InMilliseconds);
BENCHMARK_CAPTURE(IdleFrame, RoomLevel, Place::Room, View::Level)->Apply(InMilliseconds);
BENCHMARK_CAPTURE(IdleFrame, CarHome, Place::Car, View::Home)->Apply(InMilliseconds);
BENCHMARK_CAPTURE(IdleFrame, CarLevel, Place::Car, View::Level)->Apply(InMilliseconds);

}  // namespace
}  // namespace rivetta
