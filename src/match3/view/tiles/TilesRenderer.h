// A level's cells and their border in one mesh, for a shader that paints them through a mask: the first set
// of texture coordinates picks the paint, and the second the part of a border atlas that masks it.
#pragma once

#include "match3/view/tiles/QuadRenderer.h"

namespace rivetta::NXMatch3 {

struct LevelDefinition;

class TilesRenderer : public QuadRenderer {
 public:
  // The first level of the default database; does nothing when there is none.
  void ShowLevel();
  void ShowLevel(const LevelDefinition& level);

  // A spot where the atlas is opaque.
  static Rect SolidRectMask() { return {0.21f, 0.21f, 0.00625f, 0.00625f}; }

  float slotSize = 1;
  float borderSize = 0.25f;
};

}  // namespace rivetta::NXMatch3
