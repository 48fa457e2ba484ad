// The root of a room's 3-D set-up: the camera that the picture was made with, and a child for each object.
// Baking projects what those hold through the camera, into pixels from the picture's bottom-left corner.
//
// Within an object, at any depth of nodes named "data...": "..._collision" is what takes taps and hides
// characters, "..._dashbox" holds a quad for each dashed outline, and "..._pivot" holds named points.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "rooms/layout/ShapeGraphShape.h"

namespace rivetta {

class Camera;

class DecoratingScene3DSetup : public Component {
 public:
  struct Triangle {
    float distanceFromCamera = 0;
    Vec3 p1{0}, p2{0}, p3{0};  // z is the distance along the camera's axis
    RIVETTA_FIELDS(distanceFromCamera, p1, p2, p3)
  };

  struct CollisionConfig {
    std::vector<Triangle> triangles;
    RIVETTA_FIELDS(triangles)
  };

  struct NamedCollisionConfig {
    std::string name;
    CollisionConfig collisionConfig{};
    RIVETTA_FIELDS(name, collisionConfig)
  };

  struct DashboxConfig {
    std::vector<ShapeGraphShape> shapes;
    RIVETTA_FIELDS(shapes)
  };

  struct Pivot {
    std::string name;
    Vec3 screenPosition{0};
    RIVETTA_FIELDS(name, screenPosition)
  };

  struct PivotConfig {
    std::vector<Pivot> pivots;
    RIVETTA_FIELDS(pivots)
  };

  struct VisualObject {
    std::string name;
    CollisionConfig collisionConfig;  // only what faces the camera
    DashboxConfig dashboxConfig;
    PivotConfig pivotConfig;
    // The same triangles again, by the collision node's children.
    std::vector<NamedCollisionConfig> namedCollisionConfigs;
    RIVETTA_FIELDS(name, collisionConfig, dashboxConfig, pivotConfig, namedCollisionConfigs)

    Handle<GameObject> rootTransform, collisionRoot, dashboxRoot;
  };

  std::vector<VisualObject> visualObjectList;
  RIVETTA_FIELDS(visualObjectList)

  static bool IsContainer(const GameObject& node);

  // Bakes. Throws DataError when there is no camera.
  void Init();
  // In any letter case; null when there is none.
  const VisualObject* GetForName(std::string_view name) const;
  Camera* FindMainCamera() const;

 private:
  void FillVisualObject(VisualObject& object, GameObject& node) const;
  void FillCollisionConfig(VisualObject& object, GameObject& collisionRoot) const;
  void FillDashboxConfig(DashboxConfig& config, GameObject& node) const;
  void FillPivotConfig(PivotConfig& config, const GameObject& node) const;
  void FillMesh(DashboxConfig& config, const GameObject& node) const;
  void FillMesh(CollisionConfig& config, const GameObject& node) const;
  Vec3 Project(Vec3 world) const;

  Handle<Camera> mainCamera;
};

}  // namespace rivetta
