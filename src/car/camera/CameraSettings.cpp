/*
 * Measures an orbit from a camera and its target, and keeps that camera turned towards the target
 * on each update.
 */
#include "car/camera/CameraSettings.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

namespace rivetta {

CarCamera::SettingsPtr CameraSettings::LoadSettings() const {
  if (!camera || !lookAtTransform) return nullptr;
  // The 45 is the upper limit of the vertical angle, in degrees.
  const auto view = CarCamera::Settings::Orbiting(lookAtTransform->position(), *camera, 45);
  view->settingsName = gameObject().name;
  view->changeAnglesAtStart = changeAnglesAtStart;
  view->useHorizontalAngleRange = useHorizontalAngleRange;
  view->horizontalAngleRange = horizontalAngleRange;
  return view;
}

void CameraSettings::Update() {
  if (camera && lookAtTransform) camera->gameObject().LookAt(lookAtTransform->position());
}

}  // namespace rivetta
