// One move that could be made now, with what it would achieve. It points into the board's searches,
// so it is good only until the next step.
#pragma once

#include <tuple>

#include "match3/model/goals/ActionScore.h"
#include "match3/model/matching/PotentialMatches.h"
#include "match3/model/matching/PowerupActivations.h"
#include "match3/model/matching/PowerupCombines.h"

namespace rivetta::NXMatch3 {

class Match3Game;

struct PotentialMatch {
  // How the scores of the ways to fire a newly made powerup are boiled down to one.
  enum class FollowUp {
    Ignored,
    // The last one that beats its predecessor in goals or in obstacles.
    Leading,
    // The most goals of any, and the most obstacles of any.
    Maxima,
  };

  // The goals must have filled their slot data.
  static PotentialMatch Scored(Match3Game& game, const PowerupCombine* combine);
  static PotentialMatch Scored(Match3Game& game, const PowerupActivation* activation);
  static PotentialMatch Scored(Match3Game& game, const CompoundSlotsSet* swap, FollowUp followUp);

  // False for the empty record, which stands for no move.
  bool isActive() const { return powerupCombine || powerupActivation || potentialMatch; }

  int ScoreWithPowerupScore(int currentScoreFactor, int goalsFactor) const {
    return powerupCreatedScore.GoalsAndObstaclesScore(goalsFactor) +
           currentScoreFactor * actionScore.GoalsAndObstaclesScore(goalsFactor);
  }

  ActionScore actionScore{};
  const PowerupCombine* powerupCombine = nullptr;
  const PowerupActivation* powerupActivation = nullptr;
  const CompoundSlotsSet* potentialMatch = nullptr;
  // What the powerup that this move creates could achieve next.
  ActionScore powerupCreatedScore{};
};

// Orders scores: by goals, then obstacles, then powerups.
inline auto Rank(const ActionScore& score) {
  return std::tuple(score.goalsCount, score.obstaclesDestroyed, score.powerupsCreated);
}

}  // namespace rivetta::NXMatch3
