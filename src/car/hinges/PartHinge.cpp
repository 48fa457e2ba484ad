/*
 * Runs a hinge's movement as a routine that Update steps once a frame. Opening and closing both
 * set isOpen first and then call AimateRotation, which switches the dependent objects, plays the
 * sound and replaces the running routine. JumpTo reaches the end state without a routine. The
 * slide ends are measured from startMoverPosition, which is recorded when the car is built.
 */
#include "car/hinges/PartHinge.h"

#include <algorithm>
#include <cmath>

#include "app/helpers/NXUtil.h"
#include "app/sound/NXSoundSystem.h"
#include "car/hinges/OpeningCurve.h"
#include "car/model/CarModelPart.h"
#include "car/variants/CarModelCustomization.h"
#include "engine/core/Frame.h"

namespace rivetta {

bool PartHinge::ConditionallyOn::shouldTurnOn() const { return AreAllOwned(turnOnWhenOwned); }

void PartHinge::ConditionallyOn::TurnOnIfShould() const { NXUtil::SetActive(transforms, shouldTurnOn()); }

void PartHinge::AnimateOpen() {
  isOpen = true;
  AimateRotation();
}

void PartHinge::AnimateClose() {
  std::vector<const PartHinge*> closed;
  CloseUnlessIn(closed);
}

void PartHinge::CloseUnlessIn(std::vector<const PartHinge*>& closed) {
  // Hinges may name each other, directly or in a ring; without this check the recursion would not
  // end. It also keeps one reached by two ways from sounding twice.
  if (std::ranges::count(closed, this) > 0) return;
  closed.push_back(this);
  isOpen = false;
  AimateRotation();
  for (PartHinge* other : partsToCloseWhenClosing) {
    if (other) other->CloseUnlessIn(closed);
  }
}

void PartHinge::AimateRotation() {
  SwitchObjects();
  NXSoundSystem::Play(isOpen ? onClip : offClip);

  // Dropping the old routine leaves the object where it was, and the new one reads its start from
  // there.
  openAnimation = {};
  switch (movementType) {
    case MovementType::Rotate:
    case MovementType::Move: openAnimation = DoSwingOrSlide(); break;
    case MovementType::Shake:
      if (isOpen) openAnimation = DoShake();
      // A shake has no end of its own, so closing snaps the hinge back instead of easing.
      if (!isOpen) InstantReturnToClosedPosition();
      break;
    case MovementType::None: break;
  }
  // The first step is taken at once, so the movement does not wait for the next Update.
  openAnimation.StepOrClear();
}

void PartHinge::SwitchObjects() {
  NXUtil::SetActive(showWenOn, isOpen);
  // This loop also runs on closing, when isOpen is false and the objects are hidden whatever
  // variation is selected.
  for (const auto& [customization, variantIndex, objects] : customizationShowWhenOn) {
    if (!customization || !customization->variantGroup) continue;
    NXUtil::SetActive(objects,
                      isOpen && customization->variantGroup->selectedVariationIndex() == variantIndex);
  }
  if (!isOpen) return;
  for (const ConditionallyOn& conditional : conditionalOnList) conditional.TurnOnIfShould();
}

// isOpen must be set before slideEnd is called, which reads it to choose between the start
// position and the offset one.
void PartHinge::JumpTo(bool open) {
  isOpen = open;
  openAnimation = {};
  gameObject().SetLocalRotation(rotateSettings.RotationWhen(open));
  if (movementType == MovementType::Move) movedObject().SetLocalPosition(slideEnd());
  NXUtil::SetActive(showWenOn, open);
}

Routine PartHinge::DoSwingOrSlide() {
  constexpr float closingShare = 0.75f;
  // Closing takes three quarters of the time: an openDuration of 2 seconds closes in 1.5.
  const float duration = CarModelSubpart::settings().openDuration * (isOpen ? 1 : closingShare);
  const bool slides = movementType == MovementType::Move;
  // Both ends are fixed here, before the first frame, so the blend runs between constant values.
  const Vec3 startPosition = movedObject().localPosition(), endPosition = slideEnd();
  const Quat startRotation = movedObject().localRotation(), endRotation = rotateSettings.RotationWhen(isOpen);
  const auto place = [&](Vec3 position, Quat rotation) {
    slides ? movedObject().SetLocalPosition(position) : movedObject().SetLocalRotation(rotation);
  };

  for (float time = 0; time < duration;) {
    time += frame::Seconds();
    const float blend = OpeningCurve(InverseLerp(0, duration, time));
    place(Lerp(startPosition, endPosition, blend), Lerp(startRotation, endRotation, blend));
    co_await nextFrame;
  }
  // Puts the object exactly on its end, even if the curve does not finish at 1 or the duration is
  // zero and the loop never ran.
  place(endPosition, endRotation);
  NXSoundSystem::Play(isOpen ? onAnimationFinishClip : offAnimationFinishClip);
}

// Runs until openAnimation is replaced, as JumpTo does on closing. Frequency and amplitude grow
// from their start values over durationToStart.
Routine PartHinge::DoShake() {
  const ShakeSettings& shake = shakeSettings;
  for (float time = 0, phase = 0;;) {
    time += frame::Seconds();
    const float warmth = InverseLerp(0, shake.durationToStart, time);
    const float frequency = Lerp(shake.startFrequency, shake.frequency, warmth);
    const float amplitude = Lerp(shake.startAngleAmplitude, shake.angleAmplitude, warmth);
    // The phase is summed frame by frame because the frequency changes during the warm-up;
    // computing it from the total time would make the angle jump. At 2 turns a second, a frame of
    // 0.025 seconds adds a tenth of pi.
    phase = Repeat(phase + frame::Seconds() * frequency * 2 * pi, 2 * pi);
    movedObject().SetLocalRotation(AngleAxis(amplitude * std::sin(phase), shake.axis));
    co_await nextFrame;
  }
}

void PartHinge::MakeMovableUnderHinge(CarModelSubpart& subpart) {
  parentedSubparts.emplace_back(subpart);
  subpart.gameObject().SetParent(&movedObject(), Keep::WorldPlacement);
}

bool PartHinge::isVisible() const {
  // An open hinge stays visible whatever its conditions say; a closed one needs just one of them
  // to hold.
  return isOpen || visibleConditions.empty() ||
         std::ranges::any_of(visibleConditions, &VisibleCondition::shouldBeVisible);
}

bool PartHinge::isAnyPartShowing() const {
  // A list that is not empty decides alone, and the subparts are then not asked.
  if (!onlyShowWhenActive.empty()) return IsAnyOwned(onlyShowWhenActive);
  return std::ranges::any_of(parentedSubparts, [](CarModelSubpart* it) { return it->part->isShowing(); });
}

Vec3 PartHinge::positionToAttach() const { return gameObject().position(); }

void PartHinge::CallbackWhenBuildingCarModelFromEditor() {
  NXUtil::Hide(showWenOn);
  // Must run while the mover is in its closed position, since slideEnd takes this as the closed
  // end and adds the offset to it for the open one.
  startMoverPosition = movedObject().localPosition();
}

}  // namespace rivetta
