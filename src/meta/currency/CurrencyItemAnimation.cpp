/*
 * Runs the item's animation as a coroutine that holds the first pose through the delay, then
 * advances by frame time and finally reports the end.
 */
#include "meta/currency/CurrencyItemAnimation.h"

#include "app/helpers/NXUtil.h"
#include "engine/core/Frame.h"
#include "engine/scene/GameObject.h"

namespace rivetta {

void CurrencyItemAnimation::Scaler::LocalScale(GameObject& object, float scale) const {
  const Vec3 old = object.localScale();
  object.SetLocalScale({scaleX ? scale : old.x, scaleY ? scale : old.y, scaleZ ? scale : old.z});
}

Routine CurrencyItemAnimation::DoPlay(float delay, Action onEnd) {
  Pose(0);
  Routine wait = WaitSeconds(delay);
  co_await wait;
  // A duration of 0 skips the loop, and with it the division. Otherwise the last progress is 1 or
  // more: with 0.5 and frames of 0.2 it goes 0.4, 0.8, 1.2.
  for (float time = 0; time < duration;) {
    time += frame::Seconds();
    Pose(time / duration);
    co_await nextFrame;
  }
  // Comes before the callback, so that a new Play started from onEnd is not cancelled here.
  Stop();
  Call(onEnd);
}

void CurrencyItemAnimation::Pose(float progress) const {
  if (targetTransform) scaler.LocalScale(*targetTransform, scaleCurve.Evaluate(progress));
  NXUtil::SetAlpha(canvasGroup.get(), alphaCurve.Evaluate(progress));
}

}  // namespace rivetta
