/*
 * Supplies the steps that the carrying flights share: freezing the destination, showing the view,
 * growing it and moving it. Freeze must come first, as it creates the lock that the flights
 * release later.
 */
#include "match3/view/flights/CarryFlight.h"

#include "match3/view/TransformBehaviour.h"

namespace rivetta::NXMatch3 {

void CarryFlight::Freeze(Slot* destination) {
  slotLock = lockContainer.NewLock();
  slotLock->SuspendAll();
  slotLock->LockSlot(destination);
}

void CarryFlight::Show(TransformBehaviour* view, const Settings& tuning) {
  if (!view) return;
  view->gameObject().SetActive(true);
  view->SetSortingLayer(tuning.sortingLayer);
  view->SetAlpha(1);
}

Routine CarryFlight::ScalePart(TransformBehaviour* view, const Settings& tuning) {
  return Scale(view, FlatScale(tuning.startScale), FlatScale(tuning.scaleUpScale), tuning.scaleUpDuration,
               &tuning.scaleUpCurve);
}

Routine CarryFlight::TravelPart(TransformBehaviour* view, Vec3 endLocalPos, const Settings& tuning) {
  if (view) view->SetSortingLayer(tuning.sortingLayerFly);
  // The start is read at the call and not at the routine's first step, so the view must already be
  // at rest.
  return Move(view, view ? view->localPosition() : Vec3{0}, endLocalPos, tuning.travelDuration,
              &tuning.travelCurve);
}

}  // namespace rivetta::NXMatch3
