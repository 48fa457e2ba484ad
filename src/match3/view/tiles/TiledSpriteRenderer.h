// A few rectangles as one mesh. Their texture coordinates may run past 1, so that a repeating texture tiles.
// A build is ClearAndInit, a DrawRectangle for each rectangle, and CopyToMesh.
#pragma once

#include "match3/model/settings/SpriteSortingSettings.h"
#include "match3/view/tiles/QuadRenderer.h"

namespace rivetta::NXMatch3 {

class TiledSpriteRenderer : public QuadRenderer {
 public:
  // Makes sure that there is a mesh, and applies `sortingSettings`.
  void Init() {
    QuadRenderer::Init();
    sortingSettings.Set(this);
  }
  // Room for that many rectangles, set aside the first time.
  void InitBuffers(int maxRectangles) { QuadRenderer::InitBuffers(4 * maxRectangles, 6 * maxRectangles); }
  // Also empties what an earlier build left.
  void ClearAndInit(int numRectangles) {
    Init();
    QuadRenderer::ClearAndInit(numRectangles);
  }
  using QuadRenderer::CopyToMesh;
  using QuadRenderer::DrawRectangle;

  SpriteSortingSettings sortingSettings;
};

}  // namespace rivetta::NXMatch3
