// One whole run of a stage by the automatic player, as fast as the rules can be stepped.
#pragma once

#include <vector>

#include "match3/model/level/LevelDefinition.h"

namespace rivetta::NXMatch3 {

struct Match3GameParams;

struct AutoPlayResult {
  // False when the step cap came first.
  bool isFinished = false;
  int moves = 0;
  // The stage's own moves, and those collected on its boards.
  int movesAllowed = 0;

  bool isWin() const { return isFinished && moves <= movesAllowed; }
  bool operator==(const AutoPlayResult&) const = default;
};

// Some two thousand moves: far more than any level takes that can be finished at all.
inline constexpr int defaultStepCap = 100'000;

// A run without views or sounds, at the fast pace.
Match3GameParams AutoPlayParams(std::vector<LevelDefinition> levels, int seed);

// Steps the current world. The same seed gives the same game.
AutoPlayResult AutoPlay(std::vector<LevelDefinition> levels, int seed, int stepCap = defaultStepCap);

}  // namespace rivetta::NXMatch3
