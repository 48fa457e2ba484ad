/*
 * Scales the flower in along a curve, through a routine that Update steps once a frame; showing
 * and hiding it is a separate switch on another object.
 */
#include "match3/view/elements/GrowingElementPot.h"

#include "app/helpers/NXUtil.h"
#include "engine/core/Frame.h"
#include "engine/scene/GameObject.h"
#include "match3/model/settings/Match3Settings.h"
#include "match3/view/PhaseClock.h"

namespace rivetta::NXMatch3 {

const GrowingElementPot::Settings& GrowingElementPot::settings() {
  return Match3Settings::instance().Get<Settings>("growingElementPotSettings");
}

Routine GrowingElementPot::DoAnimateIn() {
  const Settings& tuning = settings();
  for (PhaseClock phase(tuning.scaleDuration); phase.AdvanceThroughEnd(frame::Seconds());) {
    NXUtil::SetScale(scaleTransform,
                     Lerp(tuning.startScale, tuning.endScale, tuning.scaleCurve.Evaluate(phase.progress())));
    co_await nextFrame;
  }
}

void GrowingElementPot::StopAnimation() {
  // The routine is dropped first, so no later step can overwrite the scale set next. A growth cut
  // short halfway still ends at endScale.
  animationEnum = {};
  NXUtil::SetScale(scaleTransform, settings().endScale);
}

void GrowingElementPot::SetActve(bool active) { NXUtil::SetActive(flowerTransform, active); }

Vec3 GrowingElementPot::WorldPositionForFlower() const {
  // A pot without a flower object gives its own position instead.
  return flowerTransform ? flowerTransform->position() : gameObject().position();
}

}  // namespace rivetta::NXMatch3
