// The root of a bare copy of the car's colliders, one branch for each part. Taps hit only this copy, which
// stays in the closed pose and is switched on and off apart from the meshes. The bake builds it.
#pragma once

#include "engine/scene/Component.h"

namespace rivetta {

class CarModel;
class CarModelPart;
class CarModelSubpart;

class CarModelColliders : public Component {
 public:
  // What stays the same all the way down one part's tree.
  struct State {
    CarModelPart* part = nullptr;
  };

  // What one level of the tree hands down to the next, and learns back from it.
  struct OutState {
    bool hasCollider = false;          // at this level or below it
    bool isInColliderSubtree = false;  // below an object named "_collider", whose own shapes stay on
    CarModelSubpart* subpart = nullptr;
  };

  // Replaces the whole copy, and switches off the car's own colliders except those under a "_collider".
  void Init(CarModel& model);

  // Copies the children of `searchParent` that lead to a collider under `localParent`, which takes the
  // placement of `searchParent`.
  static void CopyRecursively(GameObject& localParent, const GameObject& searchParent, const State& state,
                              OutState& outState);

  // Leaves only its placement and its colliders.
  static void StripObject(GameObject& objectToStrip);
};

}  // namespace rivetta
