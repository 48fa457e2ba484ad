// The rules without any views: how fast the automatic player gets through moves, and what a step
// costs when nothing happens.
#include <benchmark/benchmark.h>

#include "Allocations.h"
#include "Boards.h"
#include "match3/game/autoplay/AutoPlay.h"
#include "support/HeadlessGame.h"

namespace rivetta::NXMatch3 {
namespace {

// A goal that takes some thirty moves.
LevelDefinition ThirtyMoves() { return Plain9x9(30, 120); }

void AutoPlayMoves(benchmark::State& state) {
  const HeadlessGame game;
  const LevelDefinition level = ThirtyMoves();
  std::int64_t moves = 0;
  for (int seed = 1; auto _ : state) moves += AutoPlay({level}, seed++).moves;
  state.SetItemsProcessed(moves);
}

// No board time passes, so no hint comes due.
void SettledStep(benchmark::State& state) {
  TestBoard board(ThirtyMoves());
  board.Settle();
  std::int64_t allocations = 0;
  for (auto _ : state) {
    const std::int64_t before = AllocationCount();
    board.game().StepSymulation(0, 0);
    allocations += AllocationCount() - before;
  }
  state.counters["allocations"] = static_cast<double>(allocations);
}

BENCHMARK(AutoPlayMoves)->Name("AutoPlay/Plain9x9")->Unit(benchmark::kMillisecond);
BENCHMARK(SettledStep)->Name("SettledStep/Plain9x9")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace rivetta::NXMatch3
