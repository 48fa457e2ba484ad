/*
 * Turns elapsed time into a scale through a curve and writes it to the view's wobble channel until
 * the duration has passed.
 */
#include "match3/view/WobbleAnimation.h"

#include "match3/model/settings/Match3Settings.h"
#include "match3/view/TransformBehaviour.h"

namespace rivetta::NXMatch3 {

const WobbleAnimation::Settings& WobbleAnimation::chipWobbleSettings() {
  return Match3Settings::instance().Get<Settings>("chipWobbleSettings");
}

void WobbleAnimation::Init(const Settings* pulse, TransformBehaviour* view) {
  time = 0;
  settings = pulse;
  transform = view;
}

void WobbleAnimation::Advance(float deltaTime) {
  // Added before the scale is read, so the last step lands at or past the duration.
  time += deltaTime;
  if (transform) transform->SetWobbleLocalScale(scale());
}

Vec3 WobbleAnimation::scale() const {
  if (!settings) return Vec3{1};
  const float curve = settings->scaleCurve.Evaluate(InverseLerp(0, settings->duration, time));
  // The curve may overshoot: from 0.8 to 1, a curve value of 1.2 gives 1.04.
  const float size = settings->directDriveScaleCurve
                         ? curve
                         : LerpUnclamped(settings->startScale, settings->endScale, curve);
  return {size, size, 1};
}

}  // namespace rivetta::NXMatch3
