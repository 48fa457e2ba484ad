// A shape that rays can hit while its component is enabled and its object active. It follows the object's
// position, rotation and scale at once.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

namespace rivetta {

class Collider;

struct RaycastHit {
  Handle<Collider> collider;
  float distance = 0;
  Vec3 point{};
};

namespace physics {

inline constexpr float anyDistance = std::numeric_limits<float>::infinity();

// The nearest place where the ray enters a collider; bit n of the mask stands for layer n.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = anyDistance, uint32_t layerMask = ~0u);
std::optional<RaycastHit> Linecast(Vec3 from, Vec3 to, uint32_t layerMask = ~0u);

}  // namespace physics

// A ray in an object's space. Its step is not normalised, so that distances along it are still the world's.
struct LocalRay {
  Vec3 origin{};
  Vec3 step{};

  // Where it enters the box; negative when it starts inside.
  std::optional<float> EntryInto(const Bounds& box, float maxDistance) const;
};

class Collider : public Component {
 public:
  // Gives `object` an enabled collider of the same shape.
  virtual Collider& CopyTo(GameObject& object) const = 0;
  virtual std::optional<float> DistanceAlong(const LocalRay& ray, float maxDistance) const = 0;

 private:
  void OnEnable() final;
  void OnDisable() final;
};

}  // namespace rivetta
