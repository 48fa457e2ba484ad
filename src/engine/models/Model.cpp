/*
 * Builds object trees from a Model and finds its parts by name. `BuildUnder` starts a depth-first
 * `Build` at each root, which sets up an object and its children inside the callback of
 * `AddChild`.
 */
#include "engine/models/Model.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace rivetta {
namespace {

void AddCamera(GameObject& object, const Model::Lens& lens) {
  Camera& camera = object.AddComponent<Camera>();
  camera.SetEnabled(false);
  camera.orthographic = false;
  camera.fieldOfView = lens.fieldOfView;
  // The aspect ratio is set through the sensor's height: a width of 36 at 1.5 gives 24.
  camera.sensorSize.y = camera.sensorSize.x / lens.aspect;
}

void Build(const Model::Node& node, GameObject& parent, const Model::NodeVisitor& visit) {
  parent.AddChild(node.name, [&](GameObject& object) {
    object.SetLocalPosition(node.position);
    object.SetLocalRotation(node.rotation);
    object.SetLocalScale(node.scale);
    if (node.mesh) object.AddComponent<MeshRenderer>(node.mesh).SetSharedMaterials(node.materials);
    if (node.lens) AddCamera(object, *node.lens);
    for (const Model::Node& child : node.children) Build(child, object, visit);
    // Comes after the children, so a visitor can rely on the whole subtree.
    if (visit) visit(node, object);
  });
}

}  // namespace

void Model::BuildUnder(GameObject& parent, const NodeVisitor& visit) const {
  for (const Node& root : roots) Build(root, parent, visit);
}

MaterialPtr Model::FindMaterial(std::string_view name) const {
  const auto found = std::ranges::find(materials, name, &Material::name);
  return found == materials.end() ? nullptr : *found;
}

// The pointer leads into `clips`, so it lasts only until that list changes or the model goes.
const AnimationClip* Model::FindClip(std::string_view name) const {
  const auto found = std::ranges::find(clips, name, &AnimationClip::name);
  return found == clips.end() ? nullptr : &*found;
}

}  // namespace rivetta
