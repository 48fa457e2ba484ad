// One look of a room object: its layers, and the way they grow into place.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "rooms/layout/GraphicsSceneConfig.h"

namespace rivetta {

class VisualObjectBehaviour;
class VisualSprite;

class VisualObjectVariation : public Component {
 public:
  GraphicsSceneConfig::Variation variation;
  SpritePtr savedThumbnailSprite;
  std::vector<Handle<VisualSprite>> sprites;
  Handle<VisualObjectBehaviour> visualObjectBehaviour;

  void Init(VisualObjectBehaviour& owner, const GraphicsSceneConfig::Variation& look);
  VisualSprite& CreateSprite(const GraphicsSceneConfig::VisualSprite& layer);
  void DestroySelf();

  // Either way it ends a scale-in.
  void SetActive(bool isActive);
  void SetVariationActive(std::string_view variationName);
  void Hide();
  void ResetSprites();
  // With `hide` the layers are all but invisible during the delay.
  void ScaleAnimation(float delay, bool hide);

  // The layers that are no shadows.
  std::vector<Handle<VisualSprite>> solidSprites() const;
  // Its own, or else the picture of one of its layers.
  SpritePtr thumbnailSprite() const;

 private:
  void Update() override { animationEnum.StepOrClear(); }

  Routine DoScaleAnimation(float delay, bool hide);

  Routine animationEnum;
};

}  // namespace rivetta
