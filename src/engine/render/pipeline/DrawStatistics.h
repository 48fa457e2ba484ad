// What a frame costs to draw.
#pragma once

namespace rivetta {

struct DrawStatistics {
  int drawCalls = 0;
  int triangles = 0;
};

}  // namespace rivetta
