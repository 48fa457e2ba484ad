// Gives its object the placement of a linked one.
#pragma once

#include <string>

#include "car/geometry/GeometryConnectorSettings.h"
#include "engine/scene/GameObject.h"

namespace rivetta {

// Finds a linked object through the settings on or above its own object and takes over its
// position, rotation and scale, each by its own switch. Nothing is copied into the scene, and a
// link that cannot be resolved leaves the placement as it was.
class GeometryTransformConnector : public Component {
 public:
  std::string path;
  bool copyPosition = true;
  bool copyRotation = true;
  bool copyScale = true;
  RIVETTA_FIELDS(path, copyPosition, copyRotation, copyScale)

  GeometryConnectorSettings* FindSettings() const {
    return gameObject().GetComponentInParent<GeometryConnectorSettings>();
  }

  void Connect() {
    const GameObject* linked = FindSettings() ? FindSettings()->GetObject(path) : nullptr;
    if (!linked) return;
    if (copyPosition) gameObject().SetPosition(linked->position());
    if (copyRotation) gameObject().SetRotation(linked->rotation());
    // Position and rotation are matched in the world but scale only locally, so differently scaled
    // parents still give different sizes.
    if (copyScale) gameObject().SetLocalScale(linked->localScale());
  }
};

}  // namespace rivetta
