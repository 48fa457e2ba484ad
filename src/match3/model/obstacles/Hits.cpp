/*
 * Small effects that obstacles run while answering a hit, each doing nothing when the goal, view
 * or cell it needs is absent.
 */
#include "match3/model/obstacles/Hits.h"

#include "match3/game/Match3Game.h"
#include "match3/model/board/Slot.h"
#include "match3/model/goals/GoalBase.h"
#include "match3/view/effects/Match3Particles.h"
#include "match3/view/pieces/MultiLayerItemBehaviour.h"

namespace rivetta::NXMatch3 {

namespace hit {

void CountForGoal(Match3Game& game, ChipType chipType, SlotDestroyParams& params) {
  GoalBase* goal = game.goals.GetActiveGoal({chipType});
  if (!goal) return;
  // Raised before OnPickupGoal, which receives the same params and so finds this item already
  // counted.
  ++params.goalsCollected;
  game.OnPickupGoal(goal, &params);
}

void ShowLayer(SlotComponent& obstacle, int layerIndex) {
  if (auto* view = obstacle.GetComponentBehaviour<MultiLayerItemBehaviour>()) view->SetLayerIndex(layerIndex);
}

void ThrowDebris(const SlotComponent& obstacle, ChipType kind) {
  // The cell supplies both the particle system and the position, so without one there is nothing
  // to throw from.
  const Slot* slot = obstacle.slot;
  if (!slot) return;
  slot->game->particles->CreateParticles(slot->localPositionOfCenter(), PositionType::BoxDestroy, kind,
                                         ItemColor::Unknown);
}

}  // namespace hit

}  // namespace rivetta::NXMatch3
