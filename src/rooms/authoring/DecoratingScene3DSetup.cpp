/*
 * Turns the 3-D objects under the set-up's root into flat shapes on the camera's screen. Init
 * finds the camera, which the projection needs, and then walks each object, sorting the nodes
 * below it by the ending of their names into collision, dashbox and pivot data. Meshes and pivots
 * alike pass through Project. GetForName then looks up the baked result.
 */
#include "rooms/authoring/DecoratingScene3DSetup.h"

#include "engine/core/Lookup.h"
#include "engine/core/Text.h"
#include "engine/data/Json.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace rivetta {
namespace {

const Mesh* MeshOf(const GameObject& node) {
  const auto* renderer = node.GetComponent<MeshRenderer>();
  return renderer ? renderer->mesh.get() : nullptr;
}

}  // namespace

bool DecoratingScene3DSetup::IsContainer(const GameObject& node) {
  return ToLower(node.name).starts_with("data");
}

void DecoratingScene3DSetup::Init() {
  mainCamera = FindMainCamera();
  if (!mainCamera) throw DataError(gameObject().name + ": the set-up has no camera");

  // Starting from an empty list lets Init run again without doubling the objects.
  visualObjectList.clear();
  for (GameObject& child : gameObject().children()) {
    if (ToLower(child.name).find("camera") != std::string::npos) continue;
    VisualObject& object = visualObjectList.emplace_back();
    object.name = child.name;
    object.rootTransform = child;
    FillVisualObject(object, child);
  }
}

const DecoratingScene3DSetup::VisualObject* DecoratingScene3DSetup::GetForName(std::string_view name) const {
  return FindBy(visualObjectList, ToLower(name),
                [](const VisualObject& object) { return ToLower(object.name); });
}

Camera* DecoratingScene3DSetup::FindMainCamera() const {
  return gameObject().GetComponentInChildren<Camera>();
}

void DecoratingScene3DSetup::FillVisualObject(VisualObject& object, GameObject& node) const {
  for (GameObject& child : node.children()) {
    const std::string name = ToLower(child.name);
    // A container is searched and then still tested by its own name. What is found inside adds to
    // the same object.
    if (IsContainer(child)) FillVisualObject(object, child);
    if (name.ends_with("_collision")) {
      // With several collision nodes the triangles add up, but the last node is the one kept here.
      object.collisionRoot = child;
      FillCollisionConfig(object, child);
    } else if (name.ends_with("_dashbox")) {
      object.dashboxRoot = child;
      FillDashboxConfig(object.dashboxConfig, child);
    } else if (name.ends_with("_pivot")) {
      FillPivotConfig(object.pivotConfig, child);
    }
  }
}

void DecoratingScene3DSetup::FillCollisionConfig(VisualObject& object, GameObject& collisionRoot) const {
  // A mesh on the collision node itself goes into the object's list alone, since only the children
  // make named groups.
  FillMesh(object.collisionConfig, collisionRoot);
  for (GameObject& child : collisionRoot.children()) {
    NamedCollisionConfig group{.name = child.name};
    child.Visit(Search::IncludeInactive,
                [&](const GameObject& node) { FillMesh(group.collisionConfig, node); });
    // Must come before the move below, which would leave no triangles to copy.
    std::ranges::copy(group.collisionConfig.triangles, std::back_inserter(object.collisionConfig.triangles));
    object.namedCollisionConfigs.push_back(std::move(group));
  }
}

void DecoratingScene3DSetup::FillDashboxConfig(DashboxConfig& config, GameObject& node) const {
  node.Visit(Search::IncludeInactive, [&](const GameObject& each) { FillMesh(config, each); });
}

void DecoratingScene3DSetup::FillMesh(DashboxConfig& config, const GameObject& node) const {
  const Mesh* mesh = MeshOf(node);
  if (!mesh) return;
  ShapeGraphShape& shape = config.shapes.emplace_back();
  for (const Vec3 vertex : mesh->vertices()) shape.points.emplace_back(Project(node.TransformPoint(vertex)));
}

void DecoratingScene3DSetup::FillPivotConfig(PivotConfig& config, const GameObject& node) const {
  for (const GameObject& child : node.children())
    config.pivots.push_back({child.name, Project(child.position())});
}

void DecoratingScene3DSetup::FillMesh(CollisionConfig& config, const GameObject& node) const {
  const Mesh* mesh = MeshOf(node);
  const Vec3 eye = mainCamera->gameObject().position();
  for (int subMesh = 0; mesh && subMesh < mesh->subMeshCount(); ++subMesh) {
    if (!mesh->IsDrawable(subMesh)) continue;
    const std::vector<int>& indices = mesh->triangles(subMesh);
    const auto corner = [&](size_t i) { return node.TransformPoint(mesh->vertices()[indices[i]]); };
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
      const Vec3 a = corner(i), b = corner(i + 1), c = corner(i + 2);
      const Vec3 normal = glm::cross(b - a, c - a);
      // Drops triangles without area and those that face away. With the eye at the origin, the
      // corners (0,0,5), (0,1,5), (1,0,5) give the normal (0,0,-1), and its product with the first
      // corner is -5, so the triangle stays. With the last two corners swapped it is 5, and the
      // triangle goes.
      if (normal == Vec3(0) || glm::dot(a - eye, normal) > 0) continue;
      // The distance is that of the triangle's middle, projected from the world and not averaged
      // from the projected corners.
      config.triangles.push_back({Project((a + b + c) / 3.0f).z, Project(a), Project(b), Project(c)});
    }
  }
}

Vec3 DecoratingScene3DSetup::Project(Vec3 world) const {
  Vec3 point = mainCamera->WorldToScreenPoint(world);
  if (point.z < 0) point.y = -point.y;
  return point;
}

}  // namespace rivetta
