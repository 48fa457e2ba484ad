/*
 * Takes hits in place of the chip beneath and fits the ice view to that chip. A hit on the cell
 * reaches DestroyLayer through LayeredBlocker, and OnUpdate keeps shape and position in step with
 * the chip now in the cell. Level counts the hits left: from 2, the first hit refits the view and
 * the second removes the ice.
 */
#include "match3/model/obstacles/blockers/IceBlocker.h"

#include "match3/game/Match3Game.h"
#include "match3/game/pieces/ChipViews.h"
#include "match3/model/board/Slot.h"
#include "match3/model/chips/Chip.h"
#include "match3/model/obstacles/Hits.h"
#include "match3/view/TransformBehaviour.h"
#include "match3/view/obstacles/IceBehaviour.h"

namespace rivetta::NXMatch3 {

void IceBlocker::Init(const InitProperties& properties) {
  initProperties = properties;
  level = properties.level;
  if (auto* view = GetComponentBehaviour<IceBehaviour>()) view->Init(properties.chip, level);
}

SlotDestroyResolution IceBlocker::DestroyLayer(const SlotDestroyParamsPtr&) {
  --level;
  hit::ShowLayer(*this, level - 1);
  lastConnectedSlot->game->Play(SFXType::BreakIce);
  hit::ThrowDebris(*this, ChipType::IceOnChip);
  if (slot) slot->Wobble(&WobbleAnimation::chipWobbleSettings());

  auto* view = GetComponentBehaviour<IceBehaviour>();
  if (level < 1) {
    if (view) view->DoOnDestroy(lastConnectedSlot->chip());
    RemoveFromGame();
  } else if (view) {
    view->Init(lastConnectedSlot->chip(), level);
  }
  // Also the answer for the last layer, so the chip survives the hit that frees it.
  return hit::layerBroken;
}

SlotDestroyResolution IceBlocker::OnDestroyNeighbourSlotComponent(Slot*, const SlotDestroyParamsPtr&) {
  return hit::shielded;
}

void IceBlocker::OnSlotComponentMadeATransformChange(SlotComponent* component) { FollowViewOf(component); }

void IceBlocker::OnUpdate(float deltaTime) {
  if (!slot) return;
  wobbleAnimation.Update(deltaTime);
  // The chip is looked up anew on each update, since the one given to Init may no longer be in the
  // cell.
  if (auto* view = GetComponentBehaviour<IceBehaviour>()) view->TryInitIfDifferent(slot->chip(), level);
  FollowViewOf(slot->chip());
}

void IceBlocker::Wobble(const WobbleAnimation::Settings* settings) {
  if (settings) wobbleAnimation.Init(settings, GetComponentBehaviour<TransformBehaviour>());
}

}  // namespace rivetta::NXMatch3
