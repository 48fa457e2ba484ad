/*
 * Moves, turns and scales a single nut and switches its look. Init has to come before SetScale,
 * since it is what records the nut's own scale. SetRotateIn works out the whole pose from the
 * share it is given and keeps nothing between calls, so callers may skip, repeat or restart shares
 * freely.
 */
#include "car/nuts/CarNut.h"

#include <utility>

#include "engine/core/Frame.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace rivetta {

float CarNut::nutSize() const {
  if (!headTransfrom || !tailTransfrom) return 0;
  return glm::distance(headTransfrom->position(), tailTransfrom->position());
}

RigidBody* CarNut::rigidbody() const { return gameObject().GetComponent<RigidBody>(); }

void CarNut::Init() {
  // Recorded at the first Init only. A pooled nut comes back already scaled, and recording that
  // would multiply the scale again on each use.
  if (!std::exchange(initialScaleSet, true)) initialScale = gameObject().localScale();
  Turn(0);
  if (RigidBody* body = rigidbody()) body->SetKinematic(true);
  SetMaterial(true);
}

void CarNut::SetMaterial(bool isOutline) {
  for (const auto& [renderer, outline, normal] : materialChanges) {
    const MaterialPtr& material = isOutline ? outline : normal;
    if (renderer && material) renderer->SetSharedMaterial(material);
  }
}

void CarNut::SetScale(float scale) { gameObject().SetLocalScale(initialScale * scale); }

void CarNut::SetRotation(Quat rotation) { gameObject().SetRotation(rotation * Euler(0, 90, 90)); }

void CarNut::SetRotateIn(Vec3 fromPosition, Vec3 toPosition, float n) {
  const float size = nutSize();
  // With a size of 0.5, a travel of 0.25 and 20 rotations, the nut makes 10 turns, or 3600 degrees
  // at n = 1. A nut lacking either end has size 0 and slides without turning.
  const float turns = size > 0 ? glm::distance(fromPosition, toPosition) / size * rotationsTillLength : 0;
  gameObject().SetPosition(Lerp(fromPosition, toPosition, n));
  Turn(turns * 360 * Clamp01(n));
}

Routine CarNut::DoRotateIn(Vec3 fromPosition, Vec3 toPosition, float duration) {
  for (float time = 0; time <= duration;) {
    time += frame::Seconds();
    SetRotateIn(fromPosition, toPosition, InverseLerp(0, duration, time));
    co_await nextFrame;
  }
}

void CarNut::Drop() {
  if (RigidBody* body = rigidbody()) body->SetKinematic(false);
  SetMaterial(false);
}

void CarNut::Turn(float degrees) {
  if (screwInTransform) screwInTransform->SetLocalRotation(AngleAxis(degrees, axis::up));
}

}  // namespace rivetta
