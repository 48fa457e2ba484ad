/*
 * Passes the slider's value to the loaded car's ExplodeAnimation as its time, and moves the slider
 * by itself after a drag or a press of the button. The routines write only to the slider; the
 * parts are moved in SliderCallback_OnValueChanged. Both routines are held in the same member, so
 * starting one drops the other.
 */
#include "car/explode/ExplodeSlider.h"

#include <cmath>

#include "app/helpers/NXUtil.h"
#include "car/assembly/Workbench.h"
#include "car/catalogue/CarScene.h"
#include "car/catalogue/CarsDB.h"
#include "car/model/CarModel.h"
#include "engine/core/Frame.h"
#include "engine/ui/Slider.h"

namespace rivetta {

const ExplodeSlider::ExplosionSettings& ExplodeSlider::settings() {
  static const ExplosionSettings defaults;
  return CarsDB::instance() ? CarsDB::instance()->explosionSettings : defaults;
}

void ExplodeSlider::Init(Workbench& owner) {
  screen = owner;
  // Called directly, since a new car needs laying out even if the slider has not moved. It finds
  // the car through the screen, which must be set first.
  SliderCallback_OnValueChanged();
  gameObject().SetActive(animation() && animation()->hasParts());
  UpdateButtonActive(value());
}

void ExplodeSlider::Reset() {
  // A routine left running would overwrite the zero at its next step.
  StopSlider();
  slider->SetValue(0);
  UpdateButtonActive(0);
}

float ExplodeSlider::value() const { return slider->value(); }

void ExplodeSlider::UpdateButtonActive(float forValue) { NXUtil::SetActive(unexplodeButton, forValue > 0); }

void ExplodeSlider::SliderCallback_OnValueChanged() {
  if (animation()) animation()->SetTimeTo(value());
}

ExplodeAnimation* ExplodeSlider::animation() const {
  const CarScene* scene = screen ? screen->scene() : nullptr;
  return scene ? &scene->carModel->explodeAnimation : nullptr;
}

Routine ExplodeSlider::SpringOnSlider(float change) {
  if (!animation()) co_return;
  const float start = value();
  const float end = animation()->ClosestFullTime(start, change);
  // The distance also serves as the seconds: going from 0.3 to 0.5 takes 0.2.
  const float duration = std::abs(end - start);
  for (float time = 0; time <= duration;) {
    time += frame::Seconds();
    slider->SetValue(Lerp(start, end, settings().sliderCurve.Evaluate(InverseLerp(0, duration, time))));
    co_await nextFrame;
  }
  UpdateButtonActive(value());
}

Routine ExplodeSlider::Unexplode() {
  // Hidden at the start, so that it cannot be pressed again on the way back.
  UpdateButtonActive(0);
  const float start = value();
  const float duration = settings().durationToReturn;
  for (float time = 0; time < duration;) {
    time += frame::Seconds();
    slider->SetValue(Lerp(start, 0, settings().unexplodeTimeCurve.Evaluate(InverseLerp(0, duration, time))));
    co_await nextFrame;
  }
}

}  // namespace rivetta
