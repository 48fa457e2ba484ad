// The 3-D space of a room's characters, which a camera of its own draws into a texture of the picture's size.
//
// So that furniture can stand in front of a character, the space holds a mirror of every room object. After
// the characters, the object's rough geometry writes a stencil value wherever it is the nearest thing; there
// the object's sprites, laid out on a plane that fills the view, cut their exact shape out of the texture.
#pragma once

#include <string_view>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/RenderGroup.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Component.h"

namespace rivetta {

class Camera;
class CharacterVisualObjectBehaviour;
class DecoratingScene;
class DecoratingScene3DSetup;
class VisualObjectBehaviour;

class RoomCharacterScene : public Component {
 public:
  Handle<DecoratingScene> scene;
  Handle<GameObject> rootTransform, offset, spaceRoot;
  Handle<Camera> worldCamera;
  float distanceFromCamera = 20;  // of the plane of sprites
  MaterialPtr geoMaterial;
  Sorting geoSortingLayer;
  MaterialPtr spriteMaterial;
  int layer = 0;
  std::vector<Handle<CharacterVisualObjectBehaviour>> visualObjectBehaviours;
  std::vector<Handle<GameObject>> transformsToRemove;  // scratch, for taking children out of a parent

  // In the texture's pixels, from its bottom-left corner.
  Vec3 WorldToScreenPoint(Vec3 worldPoint) const;
  CharacterVisualObjectBehaviour* GetVisualObjectBehaviourByName(std::string_view name) const;

  // Builds the mirror from a baked set-up, which is not needed afterwards.
  void Init(const DecoratingScene3DSetup& setup, DecoratingScene& decoratingScene,
            RenderTexturePtr renderTexture);
  // Lays the sprites out anew, without any geometry.
  void Init();
  void InitObjects();
  void DestroyAll();
  CharacterVisualObjectBehaviour& CreateVisualObjectBehaviour(VisualObjectBehaviour& roomObject);

 private:
  void CopyCamera(const Camera& original, RenderTexturePtr renderTexture);
  void FitPlaneToCamera();
  void AddGeometry(const DecoratingScene3DSetup& setup);
};

}  // namespace rivetta
