/*
 * Adds up flashes and permanent lights into one intensity and hands it to the view as a share of
 * the maximum. Each change to the lights runs Advance with zero time, which refreshes the view at
 * once and sets the flag without which OnUpdate does nothing.
 */
#include "match3/model/obstacles/lights/LightSlotComponent.h"

#include <algorithm>
#include <utility>

#include "match3/model/settings/Match3Settings.h"
#include "match3/view/pieces/SlotLightBehaviour.h"

namespace rivetta::NXMatch3 {

const LightSlotComponent::Settings& LightSlotComponent::settings() {
  return Match3Settings::instance().Get<Settings>("lightSlotSettings");
}

void LightSlotComponent::Init(SlotLightBehaviour* view) { lightBehaviour = view; }

void LightSlotComponent::AddIntensityChange(const IntensityChange& change) {
  // Takes over a finished entry if there is one, so the list grows only when all its entries are
  // still running.
  const auto spent = std::ranges::find(intensityChanges, false, &IntensityChangeProcessor::isActive);
  (spent != intensityChanges.end() ? *spent : intensityChanges.emplace_back()).Activate(change);
  Advance(0);
}

void LightSlotComponent::AddLight(float intensity) {
  AddLightWithDuration(intensity, settings().fadeOut.duration);
}

void LightSlotComponent::AddLightWithDuration(float intensity, float duration) {
  const IntensityChange& fadeOut = settings().fadeOut;
  // The flash runs from the given intensity to the max of the configured range, which serves as
  // its end value here. Delay and curve stay as configured.
  AddIntensityChange(fadeOut.IntensityRange(intensity, fadeOut.intensityRange.max).Duration(duration));
}

void LightSlotComponent::AddLight(std::shared_ptr<const PermanentLight> light) {
  // A light that is already listed is not added again, so it counts once in the sum and one
  // removal is enough.
  if (light && std::ranges::count(permanentLights, light) == 0) permanentLights.push_back(std::move(light));
  Advance(0);
}

void LightSlotComponent::RemoveLight(const PermanentLight* light) {
  std::erase_if(permanentLights, [&](const auto& listed) { return listed.get() == light; });
  Advance(0);
}

void LightSlotComponent::Advance(float deltaTime) {
  isLit = !permanentLights.empty();
  intensity_ = 0;
  for (IntensityChangeProcessor& processor : intensityChanges) {
    if (!processor.isActive) continue;
    processor.timeActive += deltaTime;
    // A change with delay 0.2 and duration 0.5 counts until 0.7 seconds have passed. One with no
    // duration ends with its delay, so it never reaches the interpolation with an empty range.
    processor.isActive = processor.timeActive < processor.change.delay + processor.change.duration;
    if (!processor.isActive) continue;
    intensity_ += processor.currentIntensity();
    isLit = true;
  }
  for (const auto& light : permanentLights) intensity_ += light->GetCurrentIntensity(*this);
  // The pass in which the last light goes out still gets here, so the view receives its zero
  // before the updates stop.
  if (lightBehaviour) lightBehaviour->SetLight(InverseLerp(0, maxIntensity(), intensity_));
}

float LightSlotComponent::IntensityChangeProcessor::currentIntensity() const {
  if (timeActive < change.delay) return 0;
  // With delay 0.2 and duration 0.5, a time of 0.45 is halfway and gives the curve 0.5.
  return change.Intensity(InverseLerp(change.delay, change.delay + change.duration, timeActive));
}

}  // namespace rivetta::NXMatch3
