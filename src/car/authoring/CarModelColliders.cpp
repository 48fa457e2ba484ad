#include "car/authoring/CarModelColliders.h"

#include <algorithm>

#include "app/helpers/NXUtil.h"
#include "car/authoring/Names.h"
#include "car/model/CarModel.h"
#include "car/model/CarModelPart.h"
#include "car/model/CarModelSubpart.h"
#include "car/model/PartCollider.h"
#include "car/paint/PaintTransformation.h"
#include "engine/physics/Collider.h"

namespace rivetta {
namespace {

// The colliders under a paint step are for the spray, and stay where they are.
bool IsCopiedBelow(const GameObject& object) { return !object.GetComponent<PaintTransformation>(); }

bool LeadsToCollider(const GameObject& object) {
  return object.GetComponent<Collider>() ||
         (IsCopiedBelow(object) && std::ranges::any_of(object.children(), LeadsToCollider));
}

// They leave their parent at once, although they are freed only at the end of the frame.
void DestroyChildren(GameObject& parent) {
  while (parent.childCount() > 0) {
    GameObject& child = parent.Child(0);
    child.SetActive(false);
    child.SetParent(nullptr);
    Destroy(child);
  }
}

GameObject& AddTwin(GameObject& parent, GameObject& original) {
  GameObject& twin = parent.AddChild(original.name);
  NXUtil::CopyWorldTransform(original, twin);
  return twin;
}

}  // namespace

CarModelColliders& CarModel::GetOrCreateCarModelColliders() {
  if (colliders) return *colliders;
  for (const GameObject& child : gameObject().children()) {
    if (auto* existing = child.GetComponent<CarModelColliders>()) return *existing;
  }
  return gameObject().AddChild("ColliderRootTransform").AddComponent<CarModelColliders>();
}

void CarModel::InitPhysics() {
  colliders = GetOrCreateCarModelColliders();
  colliders->Init(*this);
}

void CarModelColliders::Init(CarModel& model) {
  DestroyChildren(gameObject());
  for (CarModelPart* part : model.parts) {
    part->colliderRoot = AddTwin(gameObject(), part->gameObject());
    CopyRecursively(*part->colliderRoot, part->gameObject(), {.part = part});
  }
}

void CarModelColliders::CopyRecursively(GameObject& localParent, const GameObject& searchParent,
                                        const State& state) {
  for (GameObject& child : searchParent.children()) {
    if (!LeadsToCollider(child)) continue;
    State inner = state;
    if (auto* subpart = child.GetComponent<CarModelSubpart>()) inner.subpart = subpart;
    inner.isInColliderSubtree |= NameHas(child, "_collider");

    GameObject& copy = AddTwin(localParent, child);
    for (Collider* collider : child.GetComponents<Collider>()) {
      collider->CopyTo(copy);
      if (!inner.isInColliderSubtree) collider->SetEnabled(false);
      auto& marker = copy.GetOrAddComponent<PartCollider>();
      marker.part = inner.part;
      marker.subpart = inner.subpart;
    }
    if (IsCopiedBelow(child)) CopyRecursively(copy, child, inner);
  }
}

void CarModelColliders::StripObject(GameObject& objectToStrip) {
  for (const auto& component : objectToStrip.components()) {
    if (!dynamic_cast<Collider*>(component.get())) Destroy(component.get());
  }
  DestroyChildren(objectToStrip);
}

}  // namespace rivetta
