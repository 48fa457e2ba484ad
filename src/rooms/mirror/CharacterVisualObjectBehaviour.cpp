#include "rooms/mirror/CharacterVisualObjectBehaviour.h"

#include <utility>

#include "app/helpers/NXUtil.h"
#include "engine/core/Lookup.h"
#include "engine/render/SpriteRenderer.h"
#include "rooms/mirror/CharacterVisualObjectSceneItem.h"
#include "rooms/scene/RoomSorting.h"
#include "rooms/scene/VisualObjectBehaviour.h"
#include "rooms/scene/VisualObjectVariation.h"
#include "rooms/scene/VisualSprite.h"

namespace rivetta {

void CharacterVisualObjectBehaviour::Init(const VisualObjectBehaviour& roomObject,
                                          const MaterialPtr& spriteMaterial) {
  for (const VisualObjectVariation* variation : roomObject.allVariations) {
    allVariations.emplace_back(CreateVariation(*variation, spriteMaterial));
  }
}

GameObject& CharacterVisualObjectBehaviour::CreateVariation(const VisualObjectVariation& variation,
                                                            const MaterialPtr& spriteMaterial) {
  GameObject& look = gameObject().AddChild(variation.gameObject().name);
  for (const VisualSprite* layer : variation.solidSprites()) {
    auto& copy = look.AddChild(layer->visualSprite.spriteName).AddComponent<VisualSprite>();
    copy.Init(layer->visualSprite, roomSorting::mirroredSpriteLayer);
    if (copy.spriteRenderer) copy.spriteRenderer->SetSharedMaterial(spriteMaterial);
  }
  return look;
}

void CharacterVisualObjectBehaviour::ShowGlobalVariation(int variationIndex) {
  const Handle<GameObject>* shown = ElementAt(allVariations, variationIndex);
  for (const Handle<GameObject>& look : allVariations) look->SetActive(&look == shown);
  NXUtil::SetActive(sceneItem, shown != nullptr);
  if (shown) InitForRuntime();
}

Vec3 CharacterVisualObjectBehaviour::lookAtPosition() const {
  return sceneItem ? sceneItem->lookAtPosition : Vec3(0);
}

bool CharacterVisualObjectBehaviour::isLookAtPositionDefined() const {
  return sceneItem && sceneItem->isLookAtPositionDefined();
}

void CharacterVisualObjectBehaviour::InitForRuntime() {
  if (std::exchange(isInitializedForRuntime, true) || !sceneItem) return;
  sceneItem->InitForRuntime();
  for (SpriteRenderer* sprite : gameObject().GetComponentsInChildren<SpriteRenderer>()) {
    sprite->material().SetInt(property::stencil, sceneItem->stencilIndex);
  }
}

}  // namespace rivetta
