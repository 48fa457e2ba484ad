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

  // One move that can be made now. Exactly one of the three is set; they point into the board's
  // searches, so a move is good only within the call that made it.
  struct PotentialMove {
    PotentialMove(ActionScore moveScore, const CompoundSlotsSet* swapMatch, ActionScore powerupScore)
        : moveScore(moveScore), swapMatch(swapMatch), powerupScore(powerupScore) {}
    PotentialMove(ActionScore moveScore, const PowerupActivation* powerupActivation)
        : moveScore(moveScore), powerupActivation(powerupActivation) {}
    PotentialMove(ActionScore moveScore, const PowerupCombine* powerupCombine)
        : moveScore(moveScore), powerupCombine(powerupCombine) {}

    ActionScore moveScore;
    const CompoundSlotsSet* swapMatch = nullptr;
    const PowerupActivation* powerupActivation = nullptr;
    const PowerupCombine* powerupCombine = nullptr;
    // What the powerup that a swap creates could do next: goals and obstacles only.
    ActionScore powerupScore;
  };

 private:
  void RankPotentialMoves();
  void PlayMove(const PotentialMove& move);
  void LogDecision() const;

  Match3Game* game = nullptr;
  std::vector<PotentialMove> potentialMoves;
};

}  // namespace rivetta::NXMatch3
