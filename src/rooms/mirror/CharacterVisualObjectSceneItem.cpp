/*
 * Rebuilds the branch of an authored object that leads to its collision meshes, keeping names,
 * local placement and meshes but no other components. The copy fills `meshes`, from which the
 * look-at point is then taken and to which the materials are applied. The stencil value is applied
 * in a separate, later step, after the owner has assigned it.
 */
#include "rooms/mirror/CharacterVisualObjectSceneItem.h"

#include "app/components/NXSetSortingLayer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace rivetta {
namespace {

// Placement is copied relative to the parent, so the copy matches only if its parent already does.
GameObject& AddBareCopy(GameObject& parent, const GameObject& original) {
  GameObject& copy = parent.AddChild(original.name);
  copy.SetLocalPosition(original.localPosition());
  copy.SetLocalRotation(original.localRotation());
  copy.SetLocalScale(original.localScale());
  return copy;
}

}  // namespace

void CharacterVisualObjectSceneItem::Init(const DecoratingScene3DSetup::VisualObject& entry,
                                          const MaterialPtr& material, Sorting sorting) {
  InitWithTransform(*entry.rootTransform, entry.collisionRoot->name);

  lookAtPosition = Vec3(0);
  for (MeshRenderer* mesh : meshes) {
    mesh->SetSharedMaterial(material);
    // Sorted again whenever the mesh is shown.
    mesh->gameObject().AddComponent<NXSetSortingLayer>(sorting);
    // Adds up the mean share by share: centres at x 2 and 6 add 1 and 3, giving 4. With no meshes
    // nothing is added, and the point stays undefined.
    lookAtPosition += mesh->bounds().center() / static_cast<float>(meshes.size());
  }
  isLookAtPositionDefined = !meshes.empty();
}

void CharacterVisualObjectSceneItem::InitWithTransform(const GameObject& root,
                                                       std::string_view nameToSearchFor) {
  meshes.clear();
  CopyWayTo(nameToSearchFor, root, gameObject());
}

void CharacterVisualObjectSceneItem::SetActive(bool isActive) { gameObject().SetActive(isActive); }

// `stencilIndex` must be set first. The clone keeps this object's value off the material given to
// `Init`, which other objects may share.
void CharacterVisualObjectSceneItem::InitForRuntime() {
  if (meshes.empty()) return;
  const MaterialPtr material = meshes.front()->material().Clone();
  material->SetInt(property::stencil, stencilIndex);
  for (MeshRenderer* mesh : meshes) mesh->SetSharedMaterial(material);
}

// A node that neither matches nor is a container is skipped with all below it. A matching node is
// taken whole, whatever its children are called.
void CharacterVisualObjectSceneItem::CopyWayTo(std::string_view collisionName, const GameObject& original,
                                               GameObject& copy) {
  for (const GameObject& child : original.children()) {
    if (child.name == collisionName) {
      FillMeshes(child, AddBareCopy(copy, child));
    } else if (DecoratingScene3DSetup::IsContainer(child)) {
      CopyWayTo(collisionName, child, AddBareCopy(copy, child));
    }
  }
}

void CharacterVisualObjectSceneItem::FillMeshes(const GameObject& original, GameObject& copy) {
  if (const auto* renderer = original.GetComponent<MeshRenderer>()) {
    meshes.emplace_back(copy.AddComponent<MeshRenderer>(renderer->mesh));
  }
  // Nodes without a mesh are copied too, since the placement of those below depends on them.
  for (const GameObject& child : original.children()) FillMeshes(child, AddBareCopy(copy, child));
}

}  // namespace rivetta
