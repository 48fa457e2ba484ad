// Turns a finely rasterised shape into a coarse picture of the distance to its edge.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Bitmap.h"

namespace rivetta {

// How much of each pixel a shape covers, 0 to 255, in rows from the bottom.
struct Coverage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> values;
};

// One pixel for each block of `oversampling` (which is odd) by `oversampling`. Its alpha is one half on the
// edge, and reaches 1 at `spread` of its pixels inside and 0 as far outside.
Bitmap DistanceField(const Coverage& shape, int oversampling, int spread);

}  // namespace rivetta
