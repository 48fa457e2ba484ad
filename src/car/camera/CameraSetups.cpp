/*
 * Measures the views below this object and finds them again by name, asking the car catalogue when
 * the scene has none that fits.
 */
#include "car/camera/CameraSetups.h"

#include <algorithm>

#include "app/helpers/NXUtil.h"
#include "car/camera/CameraSettings.h"
#include "car/catalogue/CarsDB.h"
#include "engine/core/Log.h"

namespace rivetta {

CarCamera::SettingsPtr FindView(const std::vector<CarCamera::SettingsPtr>& views, std::string_view name) {
  const auto found =
      std::ranges::find_if(views, [&](const auto& view) { return view && view->settingsName == name; });
  return found == views.end() ? nullptr : *found;
}

CarCamera::SettingsPtr CameraSetups::GetCarCamera(std::string_view name) const {
  if (const auto own = FindView(cameraSettings, name)) return own;
  return CarsDB::instance() ? CarsDB::instance()->GetCarCamera(roomName, name) : nullptr;
}

void CameraSetups::LoadFromTransforms() {
  cameraSettings.clear();
  for (GameObject& child : gameObject().children()) {
    // Every child is switched off, even one without a marker or with an incomplete one.
    child.SetActive(false);
    const auto* marker = child.GetComponent<CameraSettings>();
    if (!marker) continue;
    if (const auto view = marker->LoadSettings()) {
      // LoadSettings makes a new view on each call, so the marker noted here belongs to this entry
      // alone.
      cameraSettings.emplace_back(view)->originalTransform = child;
    } else {
      log::Error("The view {} needs a camera and a lookAtTransform", child.name);
    }
  }
}

// A view that was read from a file knows its marker only by name.
void CameraSetups::HideAllCameras() {
  for (const auto& view : cameraSettings) {
    if (!view) continue;
    NXUtil::Hide(view->originalTransform ? view->originalTransform.get()
                                         : gameObject().Find(view->settingsName));
  }
}

}  // namespace rivetta
