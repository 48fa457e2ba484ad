// A tree of meshes with their materials and clips, from which any number of object trees can be built. They
// share its meshes and materials, and need not keep the model itself.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Math.h"
#include "engine/data/Json.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace rivetta {

class GameObject;

struct Model {
  struct Lens {
    float fieldOfView = 60;  // vertical, in degrees
    float aspect = 1.5f;
  };

  struct Node {
    std::string name;
    Vec3 position{0};
    Quat rotation = noRotation;
    Vec3 scale{1};
    MeshPtr mesh;
    std::vector<MaterialPtr> materials;  // one for each sub-mesh
    std::optional<Lens> lens;
    Json extras;  // the author's custom properties
    std::vector<Node> children;
  };

  // Called for each new object once its children are built.
  using NodeVisitor = std::function<void(const Node&, GameObject&)>;

  std::vector<Node> roots;
  std::vector<MaterialPtr> materials;
  std::vector<AnimationClip> clips;  // their paths start at the object given to `BuildUnder`

  // Adds an object for each node: a mesh becomes a `MeshRenderer`, and a lens a disabled perspective
  // `Camera`.
  void BuildUnder(GameObject& parent, const NodeVisitor& visit = {}) const;

  // Null when there is none of that name.
  MaterialPtr FindMaterial(std::string_view name) const;
  const AnimationClip* FindClip(std::string_view name) const;
};

}  // namespace rivetta
