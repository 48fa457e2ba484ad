/*
 * Starts sparkles that take the shape of a room object's layers. The position type selects a
 * template, one copy of it is made for each solid layer of the owned variation, and EmitFrom fits
 * that copy to the layer before starting it.
 */
#include "rooms/scene/VisualObjectParticles.h"

#include "engine/core/Lookup.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "match3/view/effects/Match3ParticleSystem.h"
#include "rooms/scene/VisualObjectBehaviour.h"
#include "rooms/scene/VisualObjectVariation.h"
#include "rooms/scene/VisualSprite.h"

namespace rivetta {

const VisualObjectParticles::PieceCreatorPool* VisualObjectParticles::GetPool(PositionType type) const {
  return FindBy(pieceCreatorPools, type, &PieceCreatorPool::type);
}

GameObject* VisualObjectParticles::CreateParticles(PositionType positionType, GameObject& parent) const {
  const PieceCreatorPool* pool = GetPool(positionType);
  // Null when the type has no pool or its pool has no template, which the caller below takes as
  // nothing to emit.
  return pool && pool->templateObject ? &pool->templateObject->Instantiate(&parent) : nullptr;
}

void VisualObjectParticles::CreateParticles(PositionType positionType, GameObject& parent,
                                            const VisualObjectBehaviour& object) const {
  const VisualObjectVariation* variation = object.activeVariation();
  if (!variation) return;
  for (const VisualSprite* layer : variation->solidSprites()) {
    if (!layer->spriteRenderer) continue;
    if (GameObject* effect = CreateParticles(positionType, parent)) EmitFrom(*layer, *effect);
  }
}

// The shape is the layer at rest, since it may be in the middle of its scale-in. It is resized rather than
// the effect's object, which would resize the sparkles too.
void VisualObjectParticles::EmitFrom(const VisualSprite& layer, GameObject& effectObject) const {
  auto* effect = effectObject.GetComponent<NXMatch3::Match3ParticleSystem>();
  if (!effect) return;

  const GameObject& layoutSpace = layer.gameObject();
  effectObject.SetPosition(layoutSpace.TransformPoint(layer.visualSprite.spritePosition()));
  const Vec3 across = layoutSpace.TransformVector({layer.visualSprite.width(), 0, 0});
  // A copy, because the next line changes its scale and the layer goes on drawing the original.
  const auto shape = std::make_shared<Sprite>(*layer.spriteRenderer->sprite);
  // Makes the shape as wide as the layer, measured in the effect's own units: 200 pixels across 4
  // units give 50 pixels per unit.
  shape->pixelsPerUnit = shape->pixelSize.x / effectObject.InverseTransformVector(across).x;

  for (ParticleSystem* system : effect->GetAllParticleSystems()) {
    system->shapeSprite = shape;
    // One above the layer, so that the sparkles are drawn over it.
    system->SetSorting({sortingLayer, layer.spriteRenderer->sortingOrder() + 1});
  }
  // Started only when every system has its shape and sorting.
  effect->StartParticleSystems();
}

}  // namespace rivetta
