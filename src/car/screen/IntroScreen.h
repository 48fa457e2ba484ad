// Marks the layer that is shown, without being pushed, while a car's intro plays. Its bars of a cinema screen
// reach the window's edges: in a window of another shape, the bars beside the picture take their colour.
#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace rivetta {

class IntroScreen : public Component {
 public:
  Color barColor = colors::black;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace rivetta
