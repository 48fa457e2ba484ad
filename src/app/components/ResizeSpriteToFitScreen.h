// Whenever it is enabled, scales its object so that the sprite covers exactly what the UI camera sees.
#pragma once

#include "engine/scene/Component.h"

namespace rivetta {

class ResizeSpriteToFitScreen : public Component {
 private:
  void OnEnable() override;
};

}  // namespace rivetta
