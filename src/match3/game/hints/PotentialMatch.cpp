/*
 * Turns a combine, an activation or a swap into a record that holds its score against the game's
 * goals and a pointer to the move it was given. Only a swap can carry a second score, for what the
 * powerup it makes could do next; FollowUpScore finds it by scoring the potential ways to fire
 * that powerup from the cell where it would appear.
 */
#include "match3/game/hints/PotentialMatch.h"

#include <algorithm>

#include "match3/game/Match3Game.h"

namespace rivetta::NXMatch3 {

namespace {

// What a disco ball will do depends on a later swipe, so it is simply taken to be worth a lot.
constexpr ActionScore discoBallPromise{.goalsCount = 20, .obstaclesDestroyed = 20};

ActionScore FollowUpScore(Match3Game& game, const CompoundSlotsSet& swap, PotentialMatch::FollowUp followUp) {
  const ChipType powerup = swap.createdPowerup();
  if (powerup == ChipType::DiscoBall) return discoBallPromise;

  ActionScore kept;
  Slot* slot = game.GetSlot(swap.positionOfSlotMissingForMatch());
  for (const PowerupActivation& activation : PowerupActivations::CreatePotentialActivations(powerup, slot)) {
    const ActionScore score = activation.GetActionScore(&game, game.goals);
    // Say the ways score, as goals and obstacles, (3,0), (0,1) and (1,1). Maxima keeps (3,1),
    // which no single way reaches. Leading takes (3,0), then (0,1) for its obstacle, then (1,1)
    // for its goal, so its result depends on their order.
    if (followUp == PotentialMatch::FollowUp::Maxima) {
      kept.goalsCount = std::max(kept.goalsCount, score.goalsCount);
      kept.obstaclesDestroyed = std::max(kept.obstaclesDestroyed, score.obstaclesDestroyed);
    } else if (score.goalsCount > kept.goalsCount || score.obstaclesDestroyed > kept.obstaclesDestroyed) {
      kept = score;
    }
  }
  return kept;
}

}  // namespace

PotentialMatch PotentialMatch::Scored(Match3Game& game, const PowerupCombine* combine) {
  return {.actionScore = combine->GetActionScore(&game, game.goals), .powerupCombine = combine};
}

PotentialMatch PotentialMatch::Scored(Match3Game& game, const PowerupActivation* activation) {
  return {.actionScore = activation->GetActionScore(&game, game.goals), .powerupActivation = activation};
}

PotentialMatch PotentialMatch::Scored(Match3Game& game, const CompoundSlotsSet* swap, FollowUp followUp) {
  PotentialMatch move{.actionScore = swap->GetActionScore(&game, game.goals), .potentialMatch = swap};
  if (move.actionScore.powerupsCreated > 0 && followUp != FollowUp::Ignored) {
    move.powerupCreatedScore = FollowUpScore(game, *swap, followUp);
  }
  return move;
}

}  // namespace rivetta::NXMatch3
