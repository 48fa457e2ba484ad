// Screen space: 1280 x 720 logical pixels, origin bottom-left, whatever the size of the window.
// Only the window and the drawing code ever see real pixels.
#pragma once

#include "engine/core/Math.h"

namespace rivetta::screen {

inline constexpr float width = 1280;
inline constexpr float height = 720;
inline constexpr Vec2 size{width, height};

}  // namespace rivetta::screen
