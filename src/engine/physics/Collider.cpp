/*
 * Keeps a list of the live colliders and finds the nearest one that a ray enters. `Raycast` takes
 * the ray into each collider's own space, asks its `DistanceAlong`, and lowers the limit to each
 * hit, so that a later collider counts only if it reports nothing farther.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <vector>

#include "engine/scene/GameObject.h"

namespace rivetta {
namespace {

// Spares every ray a walk through the whole world. Each collider leaves it when it stops being live.
std::vector<Collider*> liveColliders;

}  // namespace

void Collider::OnEnable() { liveColliders.push_back(this); }

void Collider::OnDisable() { std::erase(liveColliders, this); }

std::optional<float> LocalRay::EntryInto(const Bounds& box, float maxDistance) const {
  float entry = -physics::anyDistance;
  float exit = maxDistance;
  for (int i = 0; i < 3; ++i) {
    // A ray that runs level with this pair of faces never crosses them: it must start between
    // them. Dividing by the zero step could give NaN.
    if (step[i] == 0) {
      if (origin[i] < box.min[i] || origin[i] > box.max[i]) return std::nullopt;
      continue;
    }
    const float toMin = (box.min[i] - origin[i]) / step[i];
    const float toMax = (box.max[i] - origin[i]) / step[i];
    entry = std::max(entry, std::min(toMin, toMax));
    exit = std::min(exit, std::max(toMin, toMax));
  }
  // With a box from -0.5 to 0.5, a ray from -2 along one axis at step 1 enters at 1.5 and leaves
  // at 2.5; from 0 it enters at -0.5. A box wholly behind has a negative exit.
  return entry <= exit && exit >= 0 ? std::optional(entry) : std::nullopt;
}

std::optional<RaycastHit> physics::Raycast(const Ray& ray, float maxDistance, uint32_t layerMask) {
  std::optional<RaycastHit> nearest;
  for (Collider* collider : liveColliders) {
    const GameObject& object = collider->gameObject();
    // An object scaled to nothing along an axis has no inverse to take the ray through.
    if ((layerMask >> object.layer & 1) == 0 || glm::determinant(object.localToWorld()) == 0) continue;
    const Mat4 toLocal = glm::inverse(object.localToWorld());
    const LocalRay localRay{TransformPoint(toLocal, ray.origin), TransformVector(toLocal, ray.direction)};
    if (const std::optional<float> distance = collider->DistanceAlong(localRay, maxDistance)) {
      nearest = RaycastHit{collider, *distance, ray.PointAt(*distance)};
      maxDistance = *distance;
    }
  }
  return nearest;
}

std::optional<RaycastHit> physics::Linecast(Vec3 from, Vec3 to, uint32_t layerMask) {
  return Raycast({from, Normalized(to - from)}, glm::distance(from, to), layerMask);
}

}  // namespace rivetta
