// Where a room stands in the draw order, and on which object layer its characters live.
#pragma once

#include "engine/render/RenderGroup.h"

namespace rivetta::roomSorting {

// The picture's layers, the outlines and the sparkles, each at its depth; then the characters over them all.
inline constexpr int pictureLayer = 0;
inline constexpr Sorting characterOverlay{1, 0};

// In the character space the characters come first, on sorting layer 0.
inline constexpr Sorting mirroredGeometry{1, 0};
inline constexpr int mirroredSpriteLayer = 2;

inline constexpr int characterObjectLayer = 9;

}  // namespace rivetta::roomSorting
