// One choice of the variation panel: a variation, or a colour.
#pragma once

#include <functional>

#include "car/variants/Variation.h"
#include "engine/scene/Component.h"

namespace rivetta {

class CarVariationPanel;
class Image;

class CarVariationButton : public Component {
 public:
  using OnSelected = std::function<void(CarVariationButton&)>;

  Handle<Image> image;     // takes the colour
  Handle<Image> topImage;  // a variation's picture
  Handle<GameObject> selectedMark;

  // Of a variation
  int variationIndex = 0;
  // Of a colour. It lasts as long as its group does.
  const ChangeColor* changeColor = nullptr;
  int presetColorIndex = 0;

  void Init(CarVariationPanel& panel, int index, const Variation& variation);
  void Init(OnSelected onChosen, const ChangeColor& choice, int index,
            const ChangeColor::PresetColor& preset);
  void OnClick();

 private:
  Handle<CarVariationPanel> variationPanel;
  OnSelected onSelected;
};

}  // namespace rivetta
