// One layer of a variation. Its picture hangs from a pivot, about which the layer grows as it appears.
#pragma once

#include "engine/scene/Component.h"
#include "rooms/layout/GraphicsSceneConfig.h"

namespace rivetta {

class SpriteRenderer;

class VisualSprite : public Component {
 public:
  GraphicsSceneConfig::VisualSprite visualSprite;
  Handle<SpriteRenderer> spriteRenderer;  // null for a layer without a picture
  Handle<GameObject> pivotTransform, spriteTransform;

  // A picture whose shape is not that of its rectangle is logged, and spans the rectangle's width.
  void Init(const GraphicsSceneConfig::VisualSprite& layer, int sortingLayer);
  void ResetVisually();
  void ResetPositions();

  // Logs a picture whose shape is not that of the layer's rectangle.
  static void CheckAspect(const GraphicsSceneConfig::VisualSprite& layer, const Sprite& picture);
};

}  // namespace rivetta
