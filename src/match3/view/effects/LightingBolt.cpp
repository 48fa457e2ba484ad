/*
 * Moves the two end objects of a BoltRenderer, which reads their positions whenever it draws, so
 * no redraw has to be requested. Binding slots through Init lets later calls work out the ends
 * from the board. Those calls place the ends once, so following a moving chip takes a call for
 * each frame. SetPositionFromSlots and SetPositionFromChips skip an end that has no slot.
 */
#include "match3/view/effects/LightingBolt.h"

#include "app/helpers/NXUtil.h"
#include "app/navigation/NavigationManager.h"
#include "engine/render/Camera.h"
#include "match3/model/board/Slot.h"
#include "match3/model/chips/Chip.h"
#include "match3/view/TransformBehaviour.h"
#include "match3/view/effects/BoltRenderer.h"

namespace rivetta::NXMatch3 {

namespace {

Vec3 ShownCentre(const Slot& slot) { return slot.localPositionOfCenter() + slot.offsetPosition; }

Vec3 ChipPosition(const Slot& slot) {
  // An empty slot, or a chip without a TransformBehaviour, falls back to the slot's own centre.
  const auto* view = slot.chip() ? slot.chip()->GetComponentBehaviour<TransformBehaviour>() : nullptr;
  return view ? view->localPosition() : ShownCentre(slot);
}

}  // namespace

void LightingBolt::Init(Slot* start, Slot* end) {
  startSlot = start;
  endSlot = end;
  // The bolt starts on the plain centres; offsetPosition counts only once one of the later slot
  // calls is made.
  Init(start->localPositionOfCenter(), end->localPositionOfCenter());
  SetSlotPositions(start->position, end->position);
}

void LightingBolt::Init(Vec3 localStart, Vec3 localEnd) {
  gameObject().SetLocalPosition(Vec3{0});
  bolt->source->SetLocalPosition(localStart);
  bolt->destination->SetLocalPosition(localEnd);
  // Without a NavigationManager the camera stays as it was, and if none was ever set, every camera
  // draws the bolt.
  if (NavigationManager* screens = NavigationManager::instance()) bolt->camera = screens->GetCamera();
  gameObject().SetActive(true);
  bolt->gameObject().SetActive(true);
}

void LightingBolt::SetSlotPositions(IntVector2 start, IntVector2 end) {
  startSlotPosition = start;
  endSlotPosition = end;
  isSlotPositionsSet = true;
}

void LightingBolt::SetStartPosition(Vec3 localPosition) { bolt->source->SetLocalPosition(localPosition); }

void LightingBolt::SetEndPosition(Vec3 localPosition) {
  if (startSlot) bolt->destination->SetLocalPosition(localPosition);
}

void LightingBolt::SetEndPositionFromLerp(float n) {
  // The line starts wherever the source is now, so move the source first. From (0, 0) to an end
  // cell at (4, 2), n = 0.5 gives (2, 1).
  if (endSlot)
    bolt->destination->SetLocalPosition(Lerp(bolt->source->localPosition(), ShownCentre(*endSlot), n));
}

void LightingBolt::SetPositionFromSlots() {
  if (startSlot) bolt->source->SetLocalPosition(ShownCentre(*startSlot));
  if (endSlot) bolt->destination->SetLocalPosition(ShownCentre(*endSlot));
}

void LightingBolt::SetPositionFromChips() {
  if (startSlot) bolt->source->SetLocalPosition(ChipPosition(*startSlot));
  if (endSlot) bolt->destination->SetLocalPosition(ChipPosition(*endSlot));
}

void LightingBolt::HideParticle() { NXUtil::SetActive(particleTransform, false); }

}  // namespace rivetta::NXMatch3
