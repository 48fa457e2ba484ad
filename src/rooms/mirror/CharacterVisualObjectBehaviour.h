// The mirror of one room object in the character space: copies of its looks, less their shadows, and its
// geometry if it has any. Without geometry its sprites keep the stencil value 0, and so cover nobody.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace rivetta {

class CharacterVisualObjectSceneItem;
class VisualObjectBehaviour;
class VisualObjectVariation;

class CharacterVisualObjectBehaviour : public Component {
 public:
  // In the order of the room object's own list.
  std::vector<Handle<GameObject>> allVariations;
  Handle<CharacterVisualObjectSceneItem> sceneItem;

  // Without a material the sprites keep the usual one.
  void Init(const VisualObjectBehaviour& roomObject, const MaterialPtr& spriteMaterial);

  // An index outside `allVariations` hides everything.
  void ShowGlobalVariation(int variationIndex);
  void Hide() { ShowGlobalVariation(-1); }

  // Zero when it is not defined.
  Vec3 lookAtPosition() const;
  bool isLookAtPositionDefined() const;

 private:
  GameObject& CreateVariation(const VisualObjectVariation& variation, const MaterialPtr& spriteMaterial);
  void InitForRuntime();

  bool isInitializedForRuntime = false;
};

}  // namespace rivetta
