/*
 * Copies a room object's looks into the character space as a tree: the object, its variations,
 * their layers, and a pivot and sprite node for each layer. The copies are made once from the
 * room's own nodes, and afterwards one index chooses which look is active. The first valid choice
 * also hands the object's stencil value down the same tree, so the geometry and its value have to
 * be in place by then.
 */
#include "rooms/mirror/CharacterVisualObjectBehaviour.h"

#include <utility>

#include "app/helpers/NXUtil.h"
#include "engine/render/SpriteRenderer.h"
#include "rooms/mirror/CharacterVisualObjectSceneItem.h"
#include "rooms/mirror/RoomCharacterScene.h"
#include "rooms/scene/RoomSorting.h"
#include "rooms/scene/VisualObjectBehaviour.h"
#include "rooms/scene/VisualObjectVariation.h"
#include "rooms/scene/VisualSprite.h"

namespace rivetta {

void CharacterVisualSprite::Init(const VisualSprite& roomSprite, CharacterVisualObjectVariation& owner,
                                 const MaterialPtr& spriteMaterial) {
  visualSpriteBeh = roomSprite;
  variation = owner;
  pivotTransform = gameObject().AddChild("pivot");
  spriteTransform = pivotTransform->AddChild("sprite");

  const GraphicsSceneConfig::VisualSprite& layer = roomSprite.visualSprite;
  // A layer without a picture still gets its two nodes, but no renderer, so later steps have to
  // check for one.
  if (roomSprite.spriteRenderer && roomSprite.spriteRenderer->sprite) {
    const SpritePtr& picture = roomSprite.spriteRenderer->sprite;
    VisualSprite::CheckAspect(layer, *picture);
    spriteRenderer = spriteTransform->AddComponent<SpriteRenderer>(picture);
    spriteRenderer->SetSorting({roomSorting::mirroredSpriteLayer, layer.depth});
    // A layer 200 wide with a picture 100 wide gives a scale of 2. The same factor serves for the
    // height, so the picture must have the layer's proportions.
    const float scale = static_cast<float>(layer.width()) / picture->size().x;
    spriteTransform->SetLocalScale({scale, scale, 1});
  }
  // Local positions can be copied as they are, because the two nodes are nested in the same way as
  // the room's.
  pivotTransform->SetLocalPosition(roomSprite.pivotTransform->localPosition());
  spriteTransform->SetLocalPosition(roomSprite.spriteTransform->localPosition());
  if (spriteMaterial && spriteRenderer) spriteRenderer->SetSharedMaterial(spriteMaterial);
}

void CharacterVisualSprite::SetStencilIndex(int stencilIndex) {
  if (spriteRenderer) spriteRenderer->material().SetInt(property::stencil, stencilIndex);
}

void CharacterVisualObjectVariation::Init(CharacterVisualObjectBehaviour& owner,
                                          const VisualObjectVariation& roomVariation,
                                          const MaterialPtr& spriteMaterial) {
  visualObjectBehaviour = owner;
  variation = roomVariation;
  // Shadows are left out, so an index into `sprites` need not match the room's list of layers.
  for (const VisualSprite* layer : roomVariation.solidSprites()) {
    sprites.emplace_back(CreateSprite(*layer, spriteMaterial));
  }
}

CharacterVisualSprite& CharacterVisualObjectVariation::CreateSprite(const VisualSprite& roomSprite,
                                                                    const MaterialPtr& spriteMaterial) {
  auto& sprite =
      gameObject().AddChild(roomSprite.visualSprite.spriteName).AddComponent<CharacterVisualSprite>();
  sprite.Init(roomSprite, *this, spriteMaterial);
  return sprite;
}

void CharacterVisualObjectVariation::SetActive(bool isActive) { gameObject().SetActive(isActive); }

void CharacterVisualObjectVariation::SetStencilIndex(int stencilIndex) {
  for (CharacterVisualSprite* sprite : sprites) sprite->SetStencilIndex(stencilIndex);
}

void CharacterVisualObjectBehaviour::Init(const VisualObjectBehaviour& roomObject,
                                          RoomCharacterScene& space) {
  visualObjectBeh = roomObject;
  // Must be set before any look is made, since `CreateVariation` takes the sprite material from
  // it.
  scene = space;
  // Both lists refer to the same looks. They are appended to and not cleared, so this is meant to
  // run once for each mirror.
  for (const VisualObjectVariation* variation : roomObject.variations) {
    allVariations.emplace_back(variations.emplace_back(CreateVariation(*variation)));
  }
  if (roomObject.defaultVariation) {
    defaultVariation = CreateVariation(*roomObject.defaultVariation);
    allVariations.emplace_back(defaultVariation);
  }
}

CharacterVisualObjectVariation& CharacterVisualObjectBehaviour::CreateVariation(
    const VisualObjectVariation& roomVariation) {
  auto& look =
      gameObject().AddChild(roomVariation.gameObject().name).AddComponent<CharacterVisualObjectVariation>();
  look.Init(*this, roomVariation, scene->spriteMaterial);
  return look;
}

// With two variations and a default look, 0 and 1 show the variations, 2 shows the default look,
// and -1 or 3 hides everything, the geometry included.
void CharacterVisualObjectBehaviour::ShowGlobalVariation(int variationIndex) {
  const bool isValid = variationIndex >= 0 && variationIndex < std::ssize(allVariations);
  for (int i = 0; i < std::ssize(allVariations); ++i) allVariations[i]->SetActive(i == variationIndex);
  if (sceneItem) sceneItem->SetActive(isValid);
  // Hiding does not trigger the stencil set-up, so a mirror can be hidden before its value is
  // final.
  if (isValid) InitForRuntime();
}

Vec3 CharacterVisualObjectBehaviour::lookAtPosition() const {
  return sceneItem ? sceneItem->lookAtPosition : Vec3(0);
}

bool CharacterVisualObjectBehaviour::isLookAtPositionDefined() const {
  return sceneItem && sceneItem->isLookAtPositionDefined;
}

void CharacterVisualObjectBehaviour::InitForRuntime() {
  // The flag is set even when there is no geometry, so `sceneItem` must be attached before the
  // first look is shown.
  if (std::exchange(isInitializedForRuntime, true) || !sceneItem) return;
  sceneItem->InitForRuntime();
  // Hidden looks get the value too, so switching to them later needs no further set-up.
  for (CharacterVisualObjectVariation* variation : allVariations)
    variation->SetStencilIndex(sceneItem->stencilIndex);
}

}  // namespace rivetta
