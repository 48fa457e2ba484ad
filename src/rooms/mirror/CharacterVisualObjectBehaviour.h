// The mirror of one room object in the character space: copies of its looks, less their shadows, and its
// geometry if it has any. Without geometry its sprites keep the stencil value 0, and so cover nobody.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace rivetta {

class CharacterVisualObjectBehaviour;
class CharacterVisualObjectSceneItem;
class CharacterVisualObjectVariation;
class RoomCharacterScene;
class SpriteRenderer;
class VisualObjectBehaviour;
class VisualObjectVariation;
class VisualSprite;

// One layer of a mirrored look, placed as the room's own layer is.
class CharacterVisualSprite : public Component {
 public:
  Handle<CharacterVisualObjectVariation> variation;
  Handle<SpriteRenderer> spriteRenderer;  // null for a layer without a picture
  Handle<const VisualSprite> visualSpriteBeh;
  Handle<GameObject> pivotTransform, spriteTransform;

  // Without a material the sprite keeps the usual one.
  void Init(const VisualSprite& roomSprite, CharacterVisualObjectVariation& owner,
            const MaterialPtr& spriteMaterial);
  void SetStencilIndex(int stencilIndex);
};

class CharacterVisualObjectVariation : public Component {
 public:
  Handle<CharacterVisualObjectBehaviour> visualObjectBehaviour;
  Handle<const VisualObjectVariation> variation;
  std::vector<Handle<CharacterVisualSprite>> sprites;

  void Init(CharacterVisualObjectBehaviour& owner, const VisualObjectVariation& roomVariation,
            const MaterialPtr& spriteMaterial);
  CharacterVisualSprite& CreateSprite(const VisualSprite& roomSprite, const MaterialPtr& spriteMaterial);
  void SetActive(bool isActive);
  void SetStencilIndex(int stencilIndex);
};

class CharacterVisualObjectBehaviour : public Component {
 public:
  Handle<RoomCharacterScene> scene;
  Handle<const VisualObjectBehaviour> visualObjectBeh;
  Handle<CharacterVisualObjectVariation> defaultVariation;
  std::vector<Handle<CharacterVisualObjectVariation>> variations;
  // In the order of the room object's own list: the variations, then the default look.
  std::vector<Handle<CharacterVisualObjectVariation>> allVariations;
  Handle<CharacterVisualObjectSceneItem> sceneItem;
  bool isInitializedForRuntime = false;

  // Without a sprite material in the space the sprites keep the usual one.
  void Init(const VisualObjectBehaviour& roomObject, RoomCharacterScene& space);
  CharacterVisualObjectVariation& CreateVariation(const VisualObjectVariation& roomVariation);

  // An index outside `allVariations` hides everything.
  void ShowGlobalVariation(int variationIndex);
  void Hide() { ShowGlobalVariation(-1); }

  // Zero when it is not defined.
  Vec3 lookAtPosition() const;
  bool isLookAtPositionDefined() const;

  // Gives the geometry and the sprites the object's stencil value, once.
  void InitForRuntime();
};

}  // namespace rivetta
