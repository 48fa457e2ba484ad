// A light for lit materials. A camera uses the first `maxPerCamera` enabled lights on layers that it sees.
#pragma once

#include "engine/core/Color.h"
#include "engine/data/Fields.h"
#include "engine/scene/Component.h"

namespace rivetta {

enum class LightType { Directional, Point };
RIVETTA_ENUM_NAMES(LightType, Directional, Point)

class Light : public Component {
 public:
  static constexpr int maxPerCamera = 3;

  LightType type = LightType::Directional;  // a directional light shines along its object's +z
  Color color{1, 1, 1, 1};
  float intensity = 1;
  float range = 10;  // where a point light has faded out
};

}  // namespace rivetta
