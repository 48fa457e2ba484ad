// A few rectangles as one mesh. Their texture coordinates may run past 1, so that a repeating texture tiles.
#pragma once

#include "match3/view/tiles/QuadRenderer.h"

namespace rivetta::NXMatch3 {

class TiledSpriteRenderer : public QuadRenderer {
 public:
  using QuadRenderer::ClearAndInit;
  using QuadRenderer::CopyToMesh;
  using QuadRenderer::DrawRectangle;
};

}  // namespace rivetta::NXMatch3
