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
  // Replaces the whole copy, and switches off the car's own colliders except those under a "_collider".
  void Init(CarModel& model);

  // Leaves only its placement and its colliders.
  static void StripObject(GameObject& objectToStrip);

 private:
  struct State {
    CarModelPart* part = nullptr;
    CarModelSubpart* subpart = nullptr;
    bool isInColliderSubtree = false;
  };

  static void CopyRecursively(GameObject& localParent, const GameObject& searchParent, const State& state);
};

}  // namespace rivetta
