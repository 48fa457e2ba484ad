// Plays a level by itself, greedily: goals first, then obstacles, then new powerups and what they
// could do next. When no move achieves anything it draws one from the level's own generator, so a
// fixed seed repeats its game.
#pragma once

#include <vector>

#include "match3/game/hints/PotentialMatch.h"

namespace rivetta::NXMatch3 {

class HeuristicAIPlayer {
 public:
  void Init(Match3Game& gameToPlay) { game = &gameToPlay; }

  // Scores every possible move and plays one.
  void FindBestMove();

 private:
  using PotentialMove = PotentialMatch;

  void RankPotentialMoves();
  void PlayMove(const PotentialMove& move);
  void LogDecision() const;

  Match3Game* game = nullptr;
  std::vector<PotentialMove> potentialMoves;
};

}  // namespace rivetta::NXMatch3
