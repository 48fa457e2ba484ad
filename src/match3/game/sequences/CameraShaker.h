// Shakes the object it is on, which should stand between a level's root and its board: the camera
// itself also shows the HUD, which must keep still. Shakes that overlap add up, and the object is
// back at its parent's origin when the last has faded.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "match3/model/settings/GeneralSettings.h"

namespace rivetta::NXMatch3 {

class CameraShaker : public Component {
 public:
  // The magnitude is in the parent's units, the roughness in swings a second, and the rotation's
  // influence in degrees for each unit.
  void ShakeOnce(const GeneralSettings::CameraShakeSettings& settings);

 private:
  struct Shake {
    Vec3 Swing() const;
    float duration() const { return settings.fadeInTime + settings.fadeOutTime; }

    GeneralSettings::CameraShakeSettings settings;
    Vec3 phase;
    float time = 0;
  };

  void Update() override;

  std::vector<Shake> shakes;
};

}  // namespace rivetta::NXMatch3
