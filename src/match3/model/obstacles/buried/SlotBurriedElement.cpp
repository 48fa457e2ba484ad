/*
 * Collects a picture that sits in a cell when the cell is hit and nothing there blocks it. A
 * blocked hit leaves it untouched; otherwise it leaves the cell and goes, with the hit's
 * parameters, to the collecting action.
 */
#include "match3/model/obstacles/buried/SlotBurriedElement.h"

#include "engine/scene/GameObject.h"
#include "match3/game/Match3Game.h"
#include "match3/model/board/Slot.h"
#include "match3/model/goals/Match3Goals.h"
#include "match3/model/obstacles/Hits.h"
#include "match3/view/TransformBehaviour.h"
#include "match3/view/flights/CollectBurriedElementAction.h"
#include "match3/view/obstacles/BurriedElementBehaviour.h"

namespace rivetta::NXMatch3 {

SlotDestroyResolution SlotBurriedElement::OnDestroySlotComponent(const SlotDestroyParamsPtr& params) {
  if (lastConnectedSlot->isBlockingBurriedElement()) return hit::untouched;

  // Taken before RemoveFromSlot, which may drop the last other reference. The cell is then reached
  // through `lastConnectedSlot`.
  const auto self = Shared(this);
  RemoveFromSlot();
  Match3Game* game = lastConnectedSlot->game;
  game->board->actionManager.Start<CollectBurriedElementAction>(
      CollectBurriedElementAction::CollectGoalParams{
          .goal = game->goals.GetActiveGoal({ChipType::BurriedElement}),
          .game = game,
          .slotBurriedElement = self,
          .destroyParams = params,
          .slotToLock = lastConnectedSlot,
          .explosionCentre = params->explosionCentre});
  return hit::passed;
}

void SlotBurriedElement::AddToGoalsAtStart(Match3Goals& goals) {
  // One for each picture, however many cells it spans.
  ++goals.GetChipTypeCounter({ChipType::BurriedElement}).countAtStart;
}

bool SlotBurriedElement::IsCompatibleWithPickupGoal(ChipTypeDef goal) const {
  return goal.chipType == ChipType::BurriedElement;
}

BurriedElementBehaviour* SlotBurriedElement::burriedElementBehaviour() const {
  auto* view = GetComponentBehaviour<TransformBehaviour>();
  // Without a view there is no object to search, and the result is null.
  return view ? view->gameObject().GetComponent<BurriedElementBehaviour>() : nullptr;
}

}  // namespace rivetta::NXMatch3
