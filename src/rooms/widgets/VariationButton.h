// One variation in the variation panel: its thumbnail, as large as fits within the frame's margins.
#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace rivetta {

class Image;
class VariationPanel;
class VisualObjectBehaviour;

class VariationButton : public Component {
 public:
  Handle<Image> image, background;
  Handle<GameObject> chosenMark;
  int topMargin = 0, bottomMargin = 0, leftMargin = 0, rightMargin = 0;
  std::vector<SpritePtr> sprites;  // the panel leaves these be
  // The thumbnail keeps its sprite's shape: its width is always `imageHeight` * `ratio`.
  float imageHeight = 0;
  float ratio = 1;

  void Init(VariationPanel& panel, VisualObjectBehaviour& object, int index);
  void OnClick();
  // As large as fits within the margins, and no taller than the frame.
  void Fit();
  void Resize();
  float imageWidth() const { return imageHeight * ratio; }
  void SetImageWidth(float width);
  void SetImageHeight(float height);

 private:
  void Update() override;

  Handle<VariationPanel> variationPanel;
  Handle<VisualObjectBehaviour> visualObjectBehaviour;
  int variationIndex = 0;
};

}  // namespace rivetta
