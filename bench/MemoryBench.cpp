// How much of the machine's memory the game holds while it draws at 1280 x 720: with the home room, a car and
// a level loaded, and after fifty levels in one process. The high-water mark counts from the start of
// the process, so run each of these alone (--benchmark_filter). One iteration each: what is measured is a
// size, not a time.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "match3/model/level/Match3StagesDB.h"
#include "support/CampaignJourney.h"
#include "support/Resident.h"

namespace rivetta {
namespace {

using NXMatch3::Match3StagesDB;

void Report(benchmark::State& state, const std::string& name, Resident resident) {
  state.counters[name + "MB"] = resident.nowMB;
  state.counters[name + "PeakMB"] = resident.peakMB;
}

// Plays from the home screen, drawing every frame, and answers whatever a win brings up.
class Player : public CampaignJourney {
 public:
  explicit Player(int drawEvery) : CampaignJourney({.drawEvery = drawEvery}) { ComeToRest(); }

  void VisitGarage() {
    GoThrough("Controls/Garage");
    StepSeconds(3);
    GoThrough("Controls/Home");
  }

  // The tutorial's moves by hand, the rest by the automatic player. Stays on the board for a few seconds
  // first.
  void EnterLevel() {
    Tap("Controls/Play");
    EnterStage();
    for (const auto& step : std::vector(board().level.tutorialMatches)) {
      Swipe(step.slotToSwipe, step.exchangeSlot);
      StepSeconds(6);
    }
  }

  void WinLevel() {
    const int before = Match3StagesDB::instance()->stagesPassed();
    NXMatch3::Match3GameParams& params = *board().initParams;
    params.isAIPlayer = true;
    params.iterations = 30;
    WaitUntil(
        "the stage is won", [&] { return Match3StagesDB::instance()->stagesPassed() > before; },
        10 * patience);
    ComeToRest();
  }
};

void MemoryLoaded(benchmark::State& state) {
  for (auto _ : state) {
    Player game(1);
    game.VisitGarage();
    game.EnterLevel();
    game.StepSeconds(3);
    Report(state, "resident", Resident::Now());
  }
}

// Every third frame is drawn, which keeps the run within minutes; pictures are let go after three times as
// long.
void MemoryOverLevels(benchmark::State& state) {
  for (auto _ : state) {
    Player game(3);
    game.VisitGarage();
    game.EnterLevel();
    game.WinLevel();
    const Resident first = Resident::Now();
    for (int level = 2; level <= state.range(0); ++level) {
      game.EnterLevel();
      game.WinLevel();
    }
    const Resident last = Resident::Now();
    Report(state, "afterFirst", first);
    Report(state, "afterLast", last);
    state.counters["growthMB"] = last.nowMB - first.nowMB;
  }
}

BENCHMARK(MemoryLoaded)->Name("Memory/RoomCarLevel")->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);
BENCHMARK(MemoryOverLevels)
    ->Name("Memory/Levels")
    ->Arg(50)
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->Iterations(1);

}  // namespace
}  // namespace rivetta
