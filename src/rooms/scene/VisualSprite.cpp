/*
 * Builds a layer as two nested objects, a pivot and the picture beneath it, so that scaling the
 * pivot grows the picture about that point. Init must run before the resets, which use both
 * objects.
 */
#include "rooms/scene/VisualSprite.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

namespace rivetta {
namespace {

constexpr float aspectTolerance = 0.01f;

}  // namespace

void VisualSprite::CheckAspect(const GraphicsSceneConfig::VisualSprite& layer, const Sprite& picture) {
  const float pictured = picture.size().x / picture.size().y;
  // Cast first, so that no fraction is lost. A 200 by 100 rectangle gives 2.0; a 206 by 100
  // picture gives 2.06 and is logged.
  const float laidOut = static_cast<float>(layer.width()) / static_cast<float>(layer.height());
  const bool agree = std::abs(pictured - laidOut) <= aspectTolerance;
  if (!agree) log::Error("{} WRONG ASPECT RATIO {} {}", layer.spriteName, pictured, laidOut);
}

void VisualSprite::Init(const GraphicsSceneConfig::VisualSprite& layer, int sortingLayer) {
  visualSprite = layer;
  pivotTransform = gameObject().AddChild("pivot");
  spriteTransform = pivotTransform->AddChild("sprite");
  if (layer.sprite) {
    CheckAspect(layer, *layer.sprite);
    spriteRenderer = spriteTransform->AddComponent<SpriteRenderer>(layer.sprite);
    spriteRenderer->SetSorting({sortingLayer, layer.depth});
    // One factor for both axes keeps the picture's shape: 400 wide in a rectangle of 200 gives
    // 0.5.
    const float scale = static_cast<float>(layer.width()) / layer.sprite->size().x;
    spriteTransform->SetLocalScale({scale, scale, 1});
  }
  ResetPositions();
}

void VisualSprite::ResetVisually() {
  pivotTransform->SetLocalPosition(visualSprite.pivotPosition);
  pivotTransform->SetLocalScale(Vec3(1));
  // A scale-in that is cut short during its delay would leave the layer dimmed.
  if (spriteRenderer) spriteRenderer->color.a = 1;
}

void VisualSprite::ResetPositions() {
  pivotTransform->SetLocalPosition(visualSprite.pivotPosition);
  // Relative to the pivot: a sprite at 130 with its pivot at 100 sits at 30.
  spriteTransform->SetLocalPosition(visualSprite.spritePosition() - visualSprite.pivotPosition);
}

}  // namespace rivetta
