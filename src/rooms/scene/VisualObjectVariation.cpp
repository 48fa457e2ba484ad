/*
 * Builds one child object for each layer of a look and plays the scale-in that brings them into
 * place. Init has to come first, since the layers and the owner it stores are what the rest works
 * on. The scale-in is a routine kept in animationEnum and stepped by Update; it moves the layers'
 * pivots and leaves shadows alone. ResetSprites puts the layers back at rest, before a scale-in
 * and whenever the look is switched on.
 */
#include "rooms/scene/VisualObjectVariation.h"

#include "engine/core/Frame.h"
#include "engine/core/Text.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "rooms/scene/RoomSorting.h"
#include "rooms/scene/VisualObjectBehaviour.h"
#include "rooms/scene/VisualSprite.h"
#include "rooms/script/DecoratingSceneConfig.h"

namespace rivetta {
namespace {

constexpr float hiddenAlpha = 0.1f;

// The interpolation is unclamped so that a curve may overshoot: with scaleFrom 0, a curve value of
// 1.1 gives a scale of 1.1. Where both curves reach 1, the layer is at its pivot position and full
// size.
void PoseScaleIn(VisualSprite& layer, const DecoratingSceneConfig::ScaleAnimationSettings& settings,
                 float t) {
  const Vec3 shift =
      LerpUnclamped(settings.localPositionFrom, Vec3(0), settings.localPositionCurve.Evaluate(t));
  layer.pivotTransform->SetLocalScale(
      LerpUnclamped(settings.scaleFrom, Vec3(1), settings.scaleCurve.Evaluate(t)));
  layer.pivotTransform->SetLocalPosition(layer.visualSprite.pivotPosition + shift);
  if (layer.spriteRenderer) layer.spriteRenderer->color = colors::white;
}

}  // namespace

void VisualObjectVariation::Init(VisualObjectBehaviour& owner, const GraphicsSceneConfig::Variation& look) {
  visualObjectBehaviour = owner;
  variation = look;
  savedThumbnailSprite = look.thumbnailSprite;
  for (const auto& layer : look.sprites) sprites.emplace_back(CreateSprite(layer));
}

// Does not add the layer to `sprites`; Init does that with the result.
VisualSprite& VisualObjectVariation::CreateSprite(const GraphicsSceneConfig::VisualSprite& layer) {
  auto& sprite = gameObject().AddChild(layer.spriteName).AddComponent<VisualSprite>();
  sprite.Init(layer, roomSorting::pictureLayer);
  return sprite;
}

void VisualObjectVariation::DestroySelf() { Destroy(gameObject()); }

void VisualObjectVariation::SetActive(bool isActive) {
  // Dropped before the reset, so that no later step poses the layers again.
  animationEnum = {};
  if (isActive) ResetSprites();
  gameObject().SetActive(isActive);
}

void VisualObjectVariation::SetVariationActive(std::string_view variationName) {
  SetActive(gameObject().name == variationName);
}

void VisualObjectVariation::Hide() { gameObject().SetActive(false); }

void VisualObjectVariation::ResetSprites() {
  for (VisualSprite* layer : sprites) layer->ResetVisually();
}

void VisualObjectVariation::ScaleAnimation(float delay, bool hide) {
  ResetSprites();
  animationEnum = DoScaleAnimation(delay, hide);
}

std::vector<Handle<VisualSprite>> VisualObjectVariation::solidSprites() const {
  // A copy, so that the erasing leaves the member whole.
  std::vector<Handle<VisualSprite>> solid = sprites;
  std::erase_if(solid, [](const VisualSprite* layer) { return layer->visualSprite.isShadow; });
  return solid;
}

// A layer whose name begins with the prefix, in any case of letters, wins over the first solid
// layer with a picture. Null if no solid layer has one.
SpritePtr VisualObjectVariation::thumbnailSprite() const {
  if (savedThumbnailSprite) return savedThumbnailSprite;

  const std::string prefix = ToLower(visualObjectBehaviour->visualObject.sceneObjectInfo.thumbnailNamePrefix);
  SpritePtr first;
  for (const VisualSprite* layer : solidSprites()) {
    if (!layer->spriteRenderer) continue;
    if (ToLower(layer->visualSprite.spriteName).starts_with(prefix)) return layer->spriteRenderer->sprite;
    if (!first) first = layer->spriteRenderer->sprite;
  }
  return first;
}

Routine VisualObjectVariation::DoScaleAnimation(float delay, bool hide) {
  const auto& settings = DecoratingSceneConfig::instance()->GetScaleAnimationSettingsOrDefault(
      visualObjectBehaviour->visualObject.animationSettingsName());
  const std::vector<Handle<VisualSprite>> layers = solidSprites();

  float time = 0;
  if (delay > 0) {
    for (const VisualSprite* layer : layers) {
      if (hide && layer->spriteRenderer) layer->spriteRenderer->color.a = hiddenAlpha;
    }
    while (time < delay) {
      time += frame::Seconds();
      co_await nextFrame;
    }
    // What the last frame ran over counts towards the growth: a delay of 0.5 passed at 0.52 starts
    // it at 0.02.
    time -= delay;
  }

  // At least once, for a slow frame can carry the time past the end and would leave the layers dimmed.
  do {
    time += frame::Seconds();
    // Ends on exactly 1, and a duration of 0 is never divided by.
    const float t = time < settings.duration ? time / settings.duration : 1;
    for (VisualSprite* layer : layers) PoseScaleIn(*layer, settings, t);
    co_await nextFrame;
  } while (time < settings.duration);
}

}  // namespace rivetta
