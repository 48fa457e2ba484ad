/*
 * Finds the nearest front face along a ray by walking a tree of boxes held in one flat list.
 * `DistanceAlong` rebuilds the tree when the mesh's revision has moved on, then skips each subtree
 * whose box the ray misses. The leaves are spans into `triangles`, so that list must be complete
 * before `AddNode` runs and must not grow afterwards.
 */
#include "engine/physics/MeshCollider.h"

#include <algorithm>

#include "engine/render/Mesh.h"
#include "engine/scene/GameObject.h"

namespace rivetta {
namespace {

constexpr size_t trianglesPerLeaf = 8;
// Closes the cracks that rounding would open along shared edges.
constexpr float overlap = 1e-5f;

std::optional<float> DistanceToFront(const LocalRay& ray, const std::array<Vec3, 3>& corners) {
  const Vec3 first = corners[1] - corners[0];
  const Vec3 second = corners[2] - corners[0];
  const Vec3 normal = glm::cross(first, second);
  // Positive only when the ray runs against the normal. Back faces, triangles seen edge-on and
  // those without area stop here, which also keeps zero out of the divisions below.
  const float approach = -glm::dot(ray.step, normal);
  if (approach <= 0) return std::nullopt;

  const Vec3 offset = ray.origin - corners[0];
  const Vec3 sweep = glm::cross(offset, ray.step);
  // The hit is at `corners[0] + u * first + v * second`, inside while u and v are not negative and
  // their sum is at most 1.
  const float u = glm::dot(second, sweep) / approach;
  const float v = -glm::dot(first, sweep) / approach;
  const float distance = glm::dot(offset, normal) / approach;
  const bool isInside = u >= -overlap && v >= -overlap && u + v <= 1 + overlap;
  return isInside && distance >= 0 ? std::optional(distance) : std::nullopt;
}

}  // namespace

Collider& MeshCollider::CopyTo(GameObject& object) const { return object.AddComponent<MeshCollider>(mesh_); }

std::optional<float> MeshCollider::DistanceAlong(const LocalRay& ray, float maxDistance) const {
  if (!mesh_) return std::nullopt;
  if (builtRevision != mesh_->gpuKey().revision()) BuildTree();
  std::optional<float> nearest;
  for (size_t i = 0; i < nodes.size();) {
    if (!ray.EntryInto(nodes[i].box, maxDistance)) {
      i = nodes[i].next;
      continue;
    }
    // An inner node has no triangles, so this only steps on to its first child.
    for (const Triangle& triangle : nodes[i++].triangles) {
      const std::optional<float> distance = DistanceToFront(ray, triangle);
      // Lowering the limit also rules out boxes that begin beyond this hit.
      if (distance && *distance <= maxDistance) nearest = maxDistance = *distance;
    }
  }
  return nearest;
}

void MeshCollider::BuildTree() const {
  builtRevision = mesh_->gpuKey().revision();
  triangles.clear();
  nodes.clear();
  const std::vector<Vec3>& vertices = mesh_->vertices();
  for (int subMesh = 0; subMesh < mesh_->subMeshCount(); ++subMesh) {
    if (!mesh_->IsDrawable(subMesh)) continue;
    const std::vector<int>& corners = mesh_->triangles(subMesh);
    for (size_t i = 0; i < corners.size(); i += 3) {
      triangles.push_back({vertices[corners[i]], vertices[corners[i + 1]], vertices[corners[i + 2]]});
    }
  }
  if (!triangles.empty()) AddNode(triangles);
}

void MeshCollider::AddNode(std::span<Triangle> part) const {
  Bounds box = Bounds::Around(part.front());
  for (const Triangle& triangle : part) {
    for (Vec3 corner : triangle) box.Encapsulate(corner);
  }
  // An index, not a reference: the calls below add nodes and may move the whole list.
  const size_t index = nodes.size();
  nodes.push_back({{box.min - overlap, box.max + overlap}});
  if (part.size() <= trianglesPerLeaf) {
    nodes[index].triangles = part;
  } else {
    const Vec3 size = box.size();
    const int longest = size.x >= std::max(size.y, size.z) ? 0 : size.y >= size.z ? 1 : 2;
    const size_t half = part.size() / 2;
    // Reorders the triangles in place, only so far that the lower half comes first. The sum of the
    // corners sorts as their centre would.
    std::ranges::nth_element(part, part.begin() + half, {}, [longest](const Triangle& triangle) {
      return (triangle[0] + triangle[1] + triangle[2])[longest];
    });
    AddNode(part.first(half));
    AddNode(part.subspan(half));
  }
  // Set once the whole subtree is in. With 20 triangles the nodes hold 20, 10, 5, 5, 10, 5 and 5;
  // node 1 gets 4, its sibling, and node 0 gets 7, which ends the walk.
  nodes[index].next = nodes.size();
}

}  // namespace rivetta
