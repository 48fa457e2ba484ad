// How a subpart moves: along its drag path, into place, in a pulse, and open or shut.
#include <limits>

#include "car/hinges/OpeningCurve.h"
#include "car/model/CarModelPart.h"
#include "car/model/CarModelSubpart.h"
#include "engine/core/Frame.h"
#include "engine/scene/GameObject.h"

namespace rivetta {

// A piece that its nuts will pull home stops short of it.
Vec3 CarModelSubpart::RestPosition(float nutGap) const {
  // Both are needed: without nuts, nothing would later close the gap.
  const bool waitsForNuts = subpartInfo.useNutOffseting && HasNutAnimations();
  return localPositionAtStart + subpartInfo.offsetDirection() * (waitsForNuts ? nutGap : 0);
}

void CarModelSubpart::SetOffsetPosition(float progress) {
  const Vec3 out = localPositionAtStart + subpartInfo.offset;
  // At 0 the piece is at rest, which may be short of home. With offset (0, 2, 0), nuts and a gap
  // of 0.05, progress 0.5 puts it 1.025 above home, halfway between 0.05 and 2.
  gameObject().SetLocalPosition(Lerp(RestPosition(subpartInfo.nutOffset), out, progress));
}

void CarModelSubpart::SetExplodeOffset(float nTime, float distance) {
  // Unlike the offset direction, even the shortest offset gives its own.
  const float length = glm::length(subpartInfo.offset);
  // A zero offset has no direction and would divide by zero, so such a piece goes up.
  const Vec3 direction =
      length > std::numeric_limits<float>::denorm_min() ? subpartInfo.offset / length : axis::up;
  // Measured from home and not from the current position, so repeated calls don't add up and 0
  // puts it exactly home.
  gameObject().SetLocalPosition(localPositionAtStart + direction * distance * Clamp01(nTime));
}

Routine CarModelSubpart::InAnimation(float delay) {
  if (delay > 0) {
    Hide();
    for (float time = 0; time <= delay;) {
      time += frame::Seconds();
      co_await nextFrame;
    }
  }
  // Undoes the hiding above and applies the current variants before the piece starts to move. An
  // old piece stays hidden.
  Show(false);
  const bool slides = part->partInfo.animType == CarPartInfo::AnimType::MoveOffset;
  Routine arrival = slides ? InAnimationScaleOffset() : InAnimationScaleBounce();
  co_await arrival;
}

Routine CarModelSubpart::InAnimationScaleBounce() {
  const Settings& tuning = settings();
  for (float time = 0; time < tuning.inDuration;) {
    time += frame::Seconds();
    const float blend = tuning.scaleCurve.Evaluate(InverseLerp(0, tuning.inDuration, time));
    // Unclamped, so that the curve can overshoot: between scales 0 and 1, a blend of 1.1 gives 1.1
    // times the home scale.
    gameObject().SetLocalScale(scaleAtStart * LerpUnclamped(tuning.fromScale, tuning.toScale, blend));
    co_await nextFrame;
  }
}

Routine CarModelSubpart::InAnimationScaleOffset() {
  constexpr float gapAfterSlide = 0.2f;
  return DoSlide(localPositionAtStart + subpartInfo.offset, RestPosition(gapAfterSlide));
}

Routine CarModelSubpart::InAnimationOffset(float percent) {
  return DoSlide(localPositionAtStart + subpartInfo.offset * Clamp01(percent),
                 RestPosition(subpartInfo.nutOffset));
}

Routine CarModelSubpart::DoSlide(Vec3 start, Vec3 end) {
  const Settings& tuning = settings();
  // With `<=`, a duration of 0, which is the default, still runs the body once.
  for (float time = 0; time <= tuning.moveDuration;) {
    time += frame::Seconds();
    const float blend = tuning.moveCurve.Evaluate(InverseLerp(0, tuning.moveDuration, time));
    // Past 1 the piece would go beyond its end position, so the flag cuts the blend there.
    gameObject().SetLocalPosition(
        LerpUnclamped(start, end, subpartInfo.stopGoingUnderZero ? Clamp01(blend) : blend));
    co_await nextFrame;
  }
}

void CarModelSubpart::ShowChange(float scale) {
  // A new pulse replaces a running one and starts from home, so pulses never pile up. Stepping it
  // at once shows the nudge without waiting for the next update.
  activeAnimation = DoShowChange(scale);
  activeAnimation.Step();
}

void CarModelSubpart::ShowChange(std::span<CarModelSubpart* const> subparts, float scale) {
  for (CarModelSubpart* subpart : subparts) subpart->ShowChange(scale);
}

Routine CarModelSubpart::DoShowChange(float scaleMult) {
  const BlinkSettings& blink = blinkSettings();
  // Only the direction is taken from the offset. The distance is set by the tuning and the scale:
  // 0.1 times a scale of 2 nudges by 0.2.
  const Vec3 direction =
      Normalized(subpartInfo.overrideChangeAnimOffset ? subpartInfo.changeAnimOffset : subpartInfo.offset);
  const Vec3 worldNudge = direction * blink.changeOffset * scaleMult;
  const GameObject* parent = gameObject().parent();
  // The nudge is meant in world space, but the position set below is local to the parent.
  const Vec3 start =
      localPositionAtStart + (parent ? parent->InverseTransformVector(worldNudge) : worldNudge);

  for (float time = 0; time <= blink.inDuration;) {
    time += frame::Seconds();
    const float blend = blink.moveCurve.Evaluate(InverseLerp(0, blink.inDuration, time));
    gameObject().SetLocalPosition(LerpUnclamped(start, localPositionAtStart, blend));
    co_await nextFrame;
  }
}

void CarModelSubpart::ChangeRotation() {
  // A call in mid-turn drops the old turn, and the new one starts from the rotation reached so
  // far, so the piece doesn't jump.
  openAnimation = DoChangeRotation();
  openAnimation.Step();
}

Routine CarModelSubpart::DoChangeRotation() {
  // Flipped before the turn, so `isOpen` tells where the piece is heading, not whether it has
  // arrived.
  isOpen = !isOpen;
  const Quat start = gameObject().localRotation();
  const Quat end = subpartInfo.rotateSettings.RotationWhen(isOpen);
  const float duration = settings().openDuration;
  for (float time = 0; time < duration;) {
    time += frame::Seconds();
    gameObject().SetLocalRotation(Lerp(start, end, OpeningCurve(InverseLerp(0, duration, time))));
    co_await nextFrame;
  }
  // Forced, so the final angle doesn't depend on where the curve ends.
  gameObject().SetLocalRotation(end);
}

}  // namespace rivetta
