/*
 * Decides which hits cost a layer and leaves the wear itself to the subclass's DestroyLayer. Taps
 * end at the blocker at no cost, and powerup hits in a neighbouring cell count only if they allow
 * it. Subclasses call the two helpers for the final hit's answer and for moving the view.
 */
#include "match3/model/obstacles/blockers/LayeredBlocker.h"

#include "match3/game/pieces/ChipViews.h"
#include "match3/model/board/Slot.h"
#include "match3/model/chips/Chip.h"
#include "match3/model/obstacles/Hits.h"
#include "match3/view/TransformBehaviour.h"

namespace rivetta::NXMatch3 {

SlotDestroyResolution LayeredBlocker::OnDestroySlotComponent(const SlotDestroyParamsPtr& params) {
  return params->isFromTap ? hit::absorbed : DestroyLayer(params);
}

SlotDestroyResolution LayeredBlocker::OnDestroyNeighbourSlotComponent(Slot*,
                                                                      const SlotDestroyParamsPtr& params) {
  return hit::ReachesNeighbours(*params) ? DestroyLayer(params) : hit::untouched;
}

SlotDestroyResolution LayeredBlocker::LastLayerBroken(bool canFallthroughPickup) const {
  const Chip* chip = lastConnectedSlot->chip();
  SlotDestroyResolution resolution = hit::layerBroken;
  // Only propagation is reopened; isNeigbourDestroySuspendedForThisChipOnly stays set, so the
  // pickup is reached but the cell's neighbours still are not.
  if (canFallthroughPickup && chip && chip->isPickupElement()) resolution.stopPropagation = false;
  return resolution;
}

void LayeredBlocker::FollowViewOf(SlotComponent* content) {
  auto* view = GetComponentBehaviour<TransformBehaviour>();
  // Content may be null, as for an empty cell, and the view then stays where it was.
  if (!view || !content) return;
  const auto* contentView = content->GetComponentBehaviour<TransformBehaviour>();
  if (!contentView) return;
  view->SetLocalPosition(contentView->localPosition());
  view->SetSlotOffsetPosition(contentView->slotOffsetPosition());
}

}  // namespace rivetta::NXMatch3
