// The front faces of all of a mesh's triangles. They are sorted into a tree of boxes on the first ray, and
// again after the mesh has changed, so a ray costs little however fine the mesh is.
#pragma once

#include <array>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "engine/physics/Collider.h"

namespace rivetta {

class Mesh;

class MeshCollider : public Collider {
 public:
  explicit MeshCollider(std::shared_ptr<const Mesh> mesh) : mesh_(std::move(mesh)) {}

  const std::shared_ptr<const Mesh>& mesh() const { return mesh_; }

  Collider& CopyTo(GameObject& object) const override;
  std::optional<float> DistanceAlong(const LocalRay& ray, float maxDistance) const override;

 private:
  using Triangle = std::array<Vec3, 3>;

  // Nodes lie depth first, so a node's children follow it and `next` skips them.
  struct Node {
    Bounds box;
    std::span<const Triangle> triangles;  // of a leaf
    size_t next = 0;
  };

  void BuildTree() const;
  void AddNode(std::span<Triangle> part) const;

  std::shared_ptr<const Mesh> mesh_;
  mutable uint64_t builtRevision = 0;
  mutable std::vector<Triangle> triangles;
  mutable std::vector<Node> nodes;
};

}  // namespace rivetta
