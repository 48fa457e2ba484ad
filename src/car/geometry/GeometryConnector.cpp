/*
 * Turns each connection's path into a copy below this object, with the help of the settings found
 * on or above it. Every copy is adjusted, stripped to colliders if asked, and recorded in
 * `loaded`, which is what a later Connect or ClearLoaded destroys.
 */
#include "car/geometry/GeometryConnector.h"

#include <utility>

#include "car/geometry/GeometryConnectorSettings.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace rivetta {
namespace {

// The zeroing comes first, so scalePosition then multiplies a zero position and leaves it there.
// Otherwise a local position of (2, 0, 0) with a scale of 3 moves to (6, 0, 0), even when
// changeScale is off.
void AdjustCopy(GameObject& copy, const GeometryConnector::Connection& connection) {
  if (connection.setLocalPositionAndRotationToZero) {
    copy.SetLocalPosition({});
    copy.SetLocalRotation(noRotation);
  }
  if (connection.changeScale) copy.SetLocalScale(connection.scale);
  if (connection.scalePosition) copy.SetLocalPosition(copy.localPosition() * connection.scale);
}

void TurnIntoColliders(GameObject& copy) {
  for (MeshRenderer* renderer : copy.GetComponentsInChildren<MeshRenderer>()) {
    GameObject& object = renderer->gameObject();
    // An object that already has a mesh collider, copied from the original, keeps it and gets no
    // second one.
    if (!object.GetComponent<MeshCollider>()) object.AddComponent<MeshCollider>(renderer->mesh);
    Destroy(renderer);
  }
}

}  // namespace

void GeometryConnector::SetFirstPath(std::string path) {
  if (connections.empty()) connections.emplace_back();
  connections.front().path = std::move(path);
}

GeometryConnectorSettings* GeometryConnector::FindSettings() const {
  return gameObject().GetComponentInParent<GeometryConnectorSettings>();
}

void GeometryConnector::Connect() {
  // This runs before the settings are looked for, so without settings the old copies go and
  // nothing replaces them.
  ClearLoaded();
  const GeometryConnectorSettings* settings = FindSettings();
  if (!settings) return;
  for (const Connection& connection : connections) {
    GameObject* copy = settings->InstantiateObject(connection.path, gameObject());
    // A path that cannot be resolved is skipped, and the remaining connections are still made.
    if (!copy) continue;
    AdjustCopy(*copy, connection);
    if (replaceWithMeshColliders) TurnIntoColliders(*copy);
    AddLoaded(connection.path, *copy);
  }
}

void GeometryConnector::AddLoaded(std::string path, GameObject& transform) {
  loaded.push_back({std::move(path), transform});
}

void GeometryConnector::ClearLoaded() {
  // The list is emptied before the first object is destroyed, so `loaded` does not refer to
  // objects on their way out.
  for (const LoadedTransform& entry : std::exchange(loaded, {})) Destroy(entry.transform.get());
}

}  // namespace rivetta
