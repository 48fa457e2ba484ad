/*
 * Adds up the rate of each frame in an endless routine, stepped from `Update`, and shows the mean
 * after each round. Frames of 0.02 and 0.025 seconds give 50 and 40, shown as 45.
 */
#include "app/developer/FPSDisplay.h"

#include <algorithm>
#include <cmath>

#include "app/helpers/NXUtil.h"
#include "engine/Engine.h"

namespace rivetta {

Routine FPSDisplay::Measure() {
  // The count is a divisor below, and a round without frames would never yield.
  iterationsBeforeDisplay = std::max(iterationsBeforeDisplay, 1);
  for (;;) {
    Engine::current().targetFrameRate = targetFrameRate;
    float totalFps = 0;
    for (int counted = 0; counted < iterationsBeforeDisplay; ++counted) {
      // A frame of zero length is left out of the sum, to avoid dividing by zero, but still counts
      // in the mean.
      if (frame::UnscaledSeconds() > 0) totalFps += 1 / frame::UnscaledSeconds();
      co_await nextFrame;
    }
    // Halves round away from zero.
    NXUtil::ChangeText(label, std::lround(totalFps / static_cast<float>(iterationsBeforeDisplay)));
  }
}

}  // namespace rivetta
