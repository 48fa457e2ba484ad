// A frame of the real level screen at 1280 x 720, over a full 9 x 9 board that is kept in mid-cascade: as
// soon as it rests, a bomb goes off in it.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "Boards.h"
#include "support/LevelJourney.h"

namespace rivetta::NXMatch3 {
namespace {

void SetOffBomb(Match3Game& game) {
  Slot* slot = game.GetSlot({4, 2});
  slot->chip()->RemoveFromGame();
  game.CreatePowerupInSlot(slot, ChipType::Bomb);
  slot->OnDestroySlot(std::make_shared<SlotDestroyParams>());
}

void LevelFrame(benchmark::State& state, DrawStatistics (Engine::*finishFrame)()) {
  LevelJourney game;
  game.Play(Plain9x9(50, 999999));
  Match3Game& board = game.board();
  int mostDrawCalls = (game.engine().*finishFrame)().drawCalls;
  for (auto _ : state) {
    if (board.isBoardFullySettled()) SetOffBomb(board);
    game.Step();
    mostDrawCalls = std::max(mostDrawCalls, (game.engine().*finishFrame)().drawCalls);
  }
  state.counters["drawCalls"] = mostDrawCalls;
}

BENCHMARK_CAPTURE(LevelFrame, Update, &Engine::PrepareFrame)->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK_CAPTURE(LevelFrame, Drawn, &Engine::Draw)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

}  // namespace
}  // namespace rivetta::NXMatch3
