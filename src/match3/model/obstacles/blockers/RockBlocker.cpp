/*
 * Wears a rock down through levels that end below zero, so it takes one hit more than its level:
 * from 2 it goes to 1, 0 and -1, and the third hit removes it. Above level 0 only powerup hits on
 * the cell cost a layer; at 0, matches on the cell or beside it do too. Each lost layer is booked
 * for the goal and for points.
 */
#include "match3/model/obstacles/blockers/RockBlocker.h"

#include <algorithm>

#include "match3/game/Match3Game.h"
#include "match3/model/board/Match3Board.h"
#include "match3/model/board/Slot.h"
#include "match3/model/goals/Match3Goals.h"
#include "match3/model/obstacles/Hits.h"
#include "match3/model/obstacles/bubbles/BubblesBoardComponent.h"
#include "match3/view/TransformBehaviour.h"
#include "match3/view/flights/CollectPointsAction.h"

namespace rivetta::NXMatch3 {

void RockBlocker::Init(const InitArguments& arguments) {
  initArguments = arguments;
  level = arguments.level;
  sortingOrder_ = arguments.sortingOrder;
}

SlotDestroyResolution RockBlocker::DestroyLayer(const SlotDestroyParamsPtr& params) {
  Match3Game& game = *lastConnectedSlot->game;
  hit::CountForGoal(game, chipType(), *params);
  game.Play(SFXType::RockBreak, level);

  --level;
  // The layer shown is the level itself, since level 0 is still a standing rock; the clamp covers
  // the final -1.
  hit::ShowLayer(*this, std::max(0, level));
  hit::ThrowDebris(*this, chipType());
  if (slot) slot->Wobble(&WobbleAnimation::chipWobbleSettings());
  CollectPointsAction::OnBlockerDestroy(lastConnectedSlot, params.get());

  if (level < 0) {
    CancelBubbleSpreadIfSnow();
    RemoveFromGame();
  }
  return hit::layerBroken;
}

SlotDestroyResolution RockBlocker::OnDestroySlotComponent(const SlotDestroyParamsPtr& params) {
  // At level 1 or more, a hit without isHitByBomb costs no layer and is passed on to what lies
  // beneath. That includes such a tap, which at level 0 is absorbed by the base instead.
  if (level < 1 || params->isHitByBomb) return FixedBlocker::OnDestroySlotComponent(params);
  CancelBubbleSpreadIfSnow();
  return hit::passed;
}

SlotDestroyResolution RockBlocker::OnDestroyNeighbourSlotComponent(Slot* slotBeingDestroyed,
                                                                   const SlotDestroyParamsPtr& params) {
  if (level > 0) return hit::shielded;
  return FixedBlocker::OnDestroyNeighbourSlotComponent(slotBeingDestroyed, params);
}

void RockBlocker::CancelBubbleSpreadIfSnow() const {
  if (!initArguments.cancelsSnow) return;
  // The board may have no bubbles component, and there is then no spread to cancel.
  if (const auto& bubbles = lastConnectedSlot->board().bubblesBoardComponent) bubbles->CancelSpread();
}

void RockBlocker::AddToGoalsAtStart(Match3Goals& goals) {
  // One less than the hits it books, so a level gives its rock goal an explicit count.
  goals.GetChipTypeCounter({chipType()}).countAtStart += level;
}

bool RockBlocker::IsCompatibleWithPickupGoal(ChipTypeDef goal) const { return goal.chipType == chipType(); }

void RockBlocker::OnUpdate(float deltaTime) { wobbleAnimation.Update(deltaTime); }

void RockBlocker::Wobble(const WobbleAnimation::Settings* settings) {
  if (settings) wobbleAnimation.Init(settings, GetComponentBehaviour<TransformBehaviour>());
}

}  // namespace rivetta::NXMatch3
