/*
 * Moves the chips around a pressed finger by writing display offsets and scales to the board's
 * slots. UpdateDisplace comes first in a frame: it follows the press, steps the springs and tells
 * where the finger counts, if it does. ApplyDisplace then replaces the spring's result for slots
 * near that point and stores the pushed offset in the spring, so that the next step starts from
 * there. Once the pushing stops, the springs alone carry the slots on.
 */
#include "match3/game/input/BouncyDisplacement.h"

#include <cmath>

#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "match3/game/Match3Game.h"
#include "match3/game/input/PlayerInput.h"
#include "match3/game/pieces/ChipViews.h"

namespace rivetta::NXMatch3 {

namespace {

void PutAtRest(Slot& slot) {
  // The zero offset lasts only until the next spring step, which writes the spring's own position
  // over it.
  slot.prevOffsetPosition = slot.offsetPosition = {};
  slot.offsetScale = Vec3(1);
  slot.positionIntegrator.ResetAcceleration();
}

Vec3 MainDirection(Vec3 offset) {
  if (offset.x == 0 && offset.y == 0) return {};
  // A tie goes to the vertical axis: an offset of (3, -3) gives down.
  return std::abs(offset.x) > std::abs(offset.y) ? axis::right * Sign(offset.x) : axis::up * Sign(offset.y);
}

}  // namespace

std::optional<Vec3> BouncyDisplacement::UpdateDisplace(InputHandler& pointers, bool isGestureDown) {
  if (tracker.TryFollowNewPress(pointers)) {
    mouseDownPositon = input.LocalMatch3Pos(tracker.MousePosition(pointers));
    firstHitSlot = input.GetSlot(mouseDownPositon);
    // Dropping the press here also keeps a null firstHitSlot from reaching the dereference below.
    if (!firstHitSlot || firstHitSlot->isSlotSwapSuspended()) ResetDisplace();
  }
  if (tracker.IsUp(pointers)) ResetDisplace();
  UpdateDisplaceIntegration();

  const auto& settings = PlayerInputSettings::current();
  const bool needsGesture = settings.useMouse1ForBouncy || settings.switchImmediateIfPossible;
  if (!tracker.isMouseDown || settings.inputLineMode || (needsGesture && !isGestureDown)) return std::nullopt;

  // The finger is held at the press point, so ApplyDisplace sees no drag and the slots lean
  // towards it instead of being pushed.
  if (firstHitSlot->isSlotSwapSuspended()) return mouseDownPositon;
  const Vec3 offset = input.LocalMatch3Pos(tracker.MousePosition(pointers)) - mouseDownPositon;
  return mouseDownPositon + ClampLength(offset, settings.maxDistanceCurrentPos);
}

void BouncyDisplacement::ApplyDisplace(Vec3 finger) {
  const Vec3 offset = finger - mouseDownPositon;
  const Drag drag{.finger = finger,
                  .direction = MainDirection(offset),
                  .isNoDrag = std::max(std::abs(offset.x), std::abs(offset.y)) < input.swipeThreshold()};
  for (Slot* slot : input.game().board->sortedSlotsUpdateList) Displace(*slot, drag);
}

void BouncyDisplacement::Displace(Slot& slot, const Drag& drag) const {
  const auto& settings = PlayerInputSettings::current();
  const TransformBehaviour* view = ChipViewIn(&slot);
  const Vec3 toFinger{Vec2(drag.finger - (view ? view->localPosition() : slot.localPositionOfCenter())), 0};
  const float distance = std::abs(toFinger.x) + std::abs(toFinger.y);
  if (slot.isSlotGravitySuspendedByComponent() || distance >= settings.maxDistance) return PutAtRest(slot);

  // Stays below 1, since farther slots have returned by now. With a maxDistance of 100, a finger
  // 30 across and 20 down is at distance 50, which gives 0.5.
  const float farness = distance / settings.maxDistance;
  Vec3 target;
  if (drag.direction == Vec3{}) {
    target =
        Normalized(toFinger) * Lerp(settings.maxDisplaceBck, 0.f, settings.displaceCurve.Evaluate(farness));
  } else {
    // True when the finger lies farther along the drag than the slot does. A slot exactly level
    // with the finger takes the Bck strength.
    const bool isFingerAhead = glm::dot(toFinger, drag.direction) > 0;
    const float strongest = (isFingerAhead ? settings.velocityDisplaceFwd : settings.velocityDisplaceBck) *
                            (drag.isNoDrag ? settings.noDragFactor : 1);
    const float push = Lerp(strongest, 0.f, settings.velocityDisplaceCurve.Evaluate(farness));
    // Only the size is capped: a push of -8 under a cap of 5 becomes -5 and still points against
    // the drag.
    target = drag.direction * Sign(push) * std::min(std::abs(push), settings.maxOffsetVelocity);
  }

  // The eased value is carried between frames in prevOffsetPosition, because the spring step has
  // already overwritten offsetPosition.
  slot.prevOffsetPosition = Lerp(slot.prevOffsetPosition, target, settings.displacePull * frame::Seconds());
  slot.offsetPosition = slot.prevOffsetPosition;
  slot.positionIntegrator.SetPosition(slot.offsetPosition);
  slot.offsetScale = IsAcrossTheDrag(slot, drag.direction)
                         ? Lerp(settings.displaceScale, Vec3(1), settings.scaleCurve.Evaluate(farness))
                         : Vec3(1);
  if (std::isnan(slot.offsetPosition.x) || std::isnan(slot.offsetPosition.y)) log::Error("NAN");
}

// In the pressed cell's column for a sideways drag, in its row for an upright one.
bool BouncyDisplacement::IsAcrossTheDrag(const Slot& slot, Vec3 direction) const {
  const IntVector2 offset = slot.position - firstHitSlot->position;
  return (direction.x != 0 && offset.x == 0) || (direction.y != 0 && offset.y == 0);
}

void BouncyDisplacement::UpdateDisplaceIntegration() {
  const auto& settings = PlayerInputSettings::current();
  for (Slot* slot : input.game().board->sortedSlotsUpdateList) {
    slot->positionIntegrator.Update(frame::Seconds(), settings.dampingFactor, settings.stiffness);
    slot->offsetPosition = slot->positionIntegrator.currentPosition;
  }
}

void BouncyDisplacement::ResetDisplace() {
  tracker.isMouseDown = false;
  firstHitSlot = nullptr;
  for (Slot* slot : input.game().board->sortedSlotsUpdateList) PutAtRest(*slot);
}

}  // namespace rivetta::NXMatch3
