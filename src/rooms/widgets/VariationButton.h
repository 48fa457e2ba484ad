// One variation in the variation panel: its thumbnail, as large as fits within the frame's margins.
#pragma once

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

  void Init(VariationPanel& panel, VisualObjectBehaviour& object, int index);
  void OnClick();
  void Fit();

 private:
  void Update() override;

  Handle<VariationPanel> variationPanel;
  Handle<VisualObjectBehaviour> visualObjectBehaviour;
  int variationIndex = 0;
};

}  // namespace rivetta
