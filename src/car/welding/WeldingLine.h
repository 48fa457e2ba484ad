// A straight seam. While a finger is down the welder travels along it, leaving beads that glow and cool.
#pragma once

#include <string>

#include "engine/data/Fields.h"
#include "engine/scene/Component.h"

namespace rivetta {

class Workbench;
class CarModel;

class WeldingLine : public Component {
 public:
  Handle<GameObject> from;  // the welder takes its rotation
  Handle<GameObject> to;
  std::string cameraPosition;
  float sphereSize = 0.05f;
  RIVETTA_FIELDS(from, to, cameraPosition, sphereSize)

  // Ends when the last bead has cooled. The beads stay until the car's pool hides or reuses them.
  Routine DoWeld(Workbench& screen, CarModel& model);
};

}  // namespace rivetta
