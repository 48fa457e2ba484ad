// The surroundings of everything lit: the light from all around, which is also what glossy surfaces mirror,
// and the fog. Sprites, text and shaders that do not ask for them are untouched.
#pragma once

#include "engine/core/Color.h"
#include "engine/data/Fields.h"

namespace rivetta {

enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };
RIVETTA_ENUM_NAMES(FogMode, Linear, Exponential, ExponentialSquared)

struct RenderSettings {
  Color ambientSky{0.78f, 0.80f, 0.85f, 1};
  Color ambientGround{0.45f, 0.40f, 0.36f, 1};

  bool fog = false;
  Color fogColor{0.5f, 0.5f, 0.5f, 1};
  FogMode fogMode = FogMode::Linear;
  float fogStartDistance = 0;
  float fogEndDistance = 300;
  float fogDensity = 0.01f;  // for the exponential modes
};

}  // namespace rivetta
