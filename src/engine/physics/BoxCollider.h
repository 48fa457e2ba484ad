// A box along its object's axes. A ray that starts inside it does not hit it.
#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"

namespace rivetta {

class BoxCollider : public Collider {
 public:
  Bounds box;

  explicit BoxCollider(Bounds box = {Vec3(-0.5f), Vec3(0.5f)}) : box(box) {}

  Collider& CopyTo(GameObject& object) const override { return object.AddComponent<BoxCollider>(box); }

  std::optional<float> DistanceAlong(const LocalRay& ray, float maxDistance) const override {
    const std::optional<float> entry = ray.EntryInto(box, maxDistance);
    return entry >= 0.0f ? entry : std::nullopt;
  }
};

}  // namespace rivetta
