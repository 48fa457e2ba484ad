// How pieces travel through the pipes of portals and belts, and how those pipes look.
#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Curve.h"
#include "engine/data/Fields.h"

namespace rivetta::NXMatch3 {

struct PipeSettings {
  struct ColorSettings {
    Color color;
    RIVETTA_FIELDS(color)
  };

  float gravity = 10;
  float maxVelocity = 0;
  float minVelocity = 0;
  float maxContinueVelocity = 0;  // of a chip that falls on after leaving a pipe
  float scale = 0.9f;             // of a chip inside a pipe
  float orthoScale = 1;           // along its way
  float pipeScale = 1.05f;
  Vec3 offsetPosition{0};  // of a belt's pipe, at the height of a move
  Curve offsetCurve;
  std::vector<ColorSettings> colorSettings;
  RIVETTA_FIELDS(gravity, maxVelocity, minVelocity, maxContinueVelocity, scale, orthoScale, pipeScale,
                 offsetPosition, offsetCurve, colorSettings)

  // The colours repeat; white when there are none.
  Color GetColor(int index) const {
    if (colorSettings.empty()) return colors::white;
    return colorSettings[static_cast<std::size_t>(index) % colorSettings.size()].color;
  }
};

}  // namespace rivetta::NXMatch3
