/*
 * Builds a second tree under the car that holds only placements, colliders and markers saying
 * which part and subpart each collider stands for. InitPhysics finds or makes the root, and Init
 * then empties it and walks the parts one by one. State goes down the walk unchanged, while
 * OutState takes the subpart and the collider flag down and reports back whether a branch led to a
 * collider. The car's list of parts must be complete before this runs.
 */
#include "car/authoring/CarModelColliders.h"

#include "car/authoring/Names.h"
#include "car/model/CarModel.h"
#include "car/model/CarModelPart.h"
#include "car/model/CarModelSubpart.h"
#include "car/model/PartCollider.h"
#include "car/paint/PaintTransformation.h"
#include "engine/physics/Collider.h"

namespace rivetta {
namespace {

// They leave their parent at once, although they are freed only at the end of the frame.
void DestroyNow(GameObject& object) {
  object.SetActive(false);
  object.SetParent(nullptr);
  Destroy(object);
}

// DestroyNow detaches the child at once, which is what makes the count fall and lets this loop
// end.
void DestroyChildren(GameObject& parent) {
  while (parent.childCount() > 0) DestroyNow(parent.Child(0));
}

void TakePlacement(GameObject& copy, const GameObject& original) {
  copy.SetPosition(original.position());
  copy.SetLocalScale(original.localScale());
  copy.SetRotation(original.rotation());
}

}  // namespace

CarModelColliders& CarModel::GetOrCreateCarModelColliders() {
  if (colliders) return *colliders;
  // The root of an earlier run is found again here, so that repeated runs do not pile up copies.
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
    GameObject& branch = gameObject().AddChild(part->gameObject().name);
    part->colliderRoot = branch;
    OutState found;
    CopyRecursively(branch, part->gameObject(), {.part = part}, found);
  }
}

void CarModelColliders::CopyRecursively(GameObject& localParent, const GameObject& searchParent,
                                        const State& state, OutState& outState) {
  // The parent is placed before its children are added, since moving it afterwards would carry
  // them along.
  TakePlacement(localParent, searchParent);
  for (GameObject& child : searchParent.children()) {
    OutState inner{.isInColliderSubtree = outState.isInColliderSubtree, .subpart = outState.subpart};
    if (auto* subpart = child.GetComponent<CarModelSubpart>()) inner.subpart = subpart;
    inner.isInColliderSubtree |= NameHas(child, "_collider");

    // A bare stand-in: the same name, placement and layer, and none of the meshes or behaviour.
    GameObject& copy = localParent.AddChild(child.name);
    copy.layer = child.layer;
    TakePlacement(copy, child);
    const std::vector<Collider*> shapes = child.GetComponents<Collider>();
    for (Collider* shape : shapes) {
      // The copy is switched on whatever the state of the original, which an earlier run may have
      // switched off.
      shape->CopyTo(copy).SetEnabled(true);
      if (!inner.isInColliderSubtree) shape->SetEnabled(false);
    }
    if (!shapes.empty()) {
      outState.hasCollider = true;
      auto& marker = copy.AddComponent<PartCollider>();
      marker.part = state.part;
      marker.subpart = inner.subpart;
    }
    copy.SetActive(true);

    // The colliders under a paint step are for the spray, and stay where they are.
    if (!child.GetComponent<PaintTransformation>()) {
      CopyRecursively(copy, child, state, inner);
      outState.hasCollider |= inner.hasCollider;
    }
    // Whether a branch is needed is known only after the levels below it are copied. A Trim
    // without shapes stays if a Knob below it has one, and goes otherwise.
    if (shapes.empty() && !inner.hasCollider) DestroyNow(copy);
  }
}

void CarModelColliders::StripObject(GameObject& objectToStrip) {
  for (const auto& component : objectToStrip.components()) {
    if (!dynamic_cast<Collider*>(component.get())) Destroy(component.get());
  }
  DestroyChildren(objectToStrip);
}

}  // namespace rivetta
