// Brings copies of linked geometry in under its object, and remembers them.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/data/Fields.h"
#include "engine/scene/Component.h"

namespace rivetta {

class GeometryConnectorSettings;

class GeometryConnector : public Component {
 public:
  struct Connection {
    std::string path;
    bool changeScale = false;
    Vec3 scale{1};
    bool scalePosition = false;
    bool setLocalPositionAndRotationToZero = false;
    RIVETTA_FIELDS(path, changeScale, scale, scalePosition, setLocalPositionAndRotationToZero)
  };

  struct LoadedTransform {
    std::string path;
    Handle<GameObject> transform;
    RIVETTA_FIELDS(path, transform)
  };

  std::vector<Connection> connections;
  bool replaceWithMeshColliders = false;  // the copies become unseen shapes
  std::string text;
  std::vector<LoadedTransform> loaded;
  RIVETTA_FIELDS(connections, replaceWithMeshColliders, text, loaded)

  void SetFirstPath(std::string path);
  // The nearest on or above its object.
  GeometryConnectorSettings* FindSettings() const;

  // Replaces what it has brought in before.
  void Connect();
  void AddLoaded(std::string path, GameObject& transform);
  void ClearLoaded();
};

}  // namespace rivetta
