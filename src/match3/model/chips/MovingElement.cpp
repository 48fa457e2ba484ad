/*
 * Passes the cell's offset and scale on to the view, then lets the element travel; unless a lock
 * halted it, the change is reported and an element no longer required is removed.
 */
#include "match3/model/chips/MovingElement.h"

#include "match3/model/board/Slot.h"
#include "match3/view/TransformBehaviour.h"

namespace rivetta::NXMatch3 {

void MovingElement::OnUpdate(float deltaTime) {
  if (!slot) return;
  if (auto* view = GetComponentBehaviour<TransformBehaviour>()) {
    view->SetSlotOffsetPosition(slot->offsetPosition);
    view->SetSlotLocalScale(slot->offsetScale);
  }
  if (!Travel(deltaTime)) return;

  slot->OnSlotComponentMadeATransformChange(this);
  if (!slot->isMovingElementRequired()) RemoveFromGame();
}

}  // namespace rivetta::NXMatch3
