// The rough geometry of one room object in the character space. It is never seen: it marks where the object
// is in front of the characters, and gives them something to look at.
#pragma once

#include <string_view>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/RenderGroup.h"
#include "rooms/authoring/DecoratingScene3DSetup.h"

namespace rivetta {

class MeshRenderer;

class CharacterVisualObjectSceneItem : public Component {
 public:
  std::vector<Handle<MeshRenderer>> meshes;
  Vec3 lookAtPosition{0};  // the mean of the meshes' centres
  bool isLookAtPositionDefined = false;
  int stencilIndex = 0;  // from 1

  // Copies the entry's collision meshes, and nothing else of it. Its object must stand where the entry does.
  void Init(const DecoratingScene3DSetup::VisualObject& entry, const MaterialPtr& material, Sorting sorting);
  // Copies the way from `root` down to the nodes named `nameToSearchFor`, through "data" containers only,
  // and their meshes.
  void InitWithTransform(const GameObject& root, std::string_view nameToSearchFor);
  // Gives the meshes one copy of their material, with the stencil value.
  void InitForRuntime();
  void SetActive(bool isActive);

 private:
  void CopyWayTo(std::string_view collisionName, const GameObject& original, GameObject& copy);
  void FillMeshes(const GameObject& original, GameObject& copy);
};

}  // namespace rivetta
