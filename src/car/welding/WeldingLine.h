// A straight seam. While a finger is down the welder travels along it, leaving beads that glow and cool.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/data/Fields.h"
#include "engine/scene/Component.h"

namespace rivetta {

class Workbench;
class CarModel;
class WeldSphere;

class WeldingLine : public Component {
 public:
  // One bead of the seam being welded.
  struct WeldSpherePos {
    Vec3 position{};
    Vec3 scale{};
    float time = 0;  // of held time, at which it is placed
    bool isSet = false;
    Handle<WeldSphere> sphere{};
    float localTime = 0;  // since it was placed, for its colour
  };

  Handle<GameObject> from;  // the welder takes its rotation
  Handle<GameObject> to;
  std::string cameraPosition;
  float sphereSize = 0.05f;
  RIVETTA_FIELDS(from, to, cameraPosition, sphereSize)

  // Ends when the last bead has cooled. The beads stay until the car's pool hides or reuses them.
  Routine DoWeld(Workbench& screen, CarModel& model);
};

}  // namespace rivetta
