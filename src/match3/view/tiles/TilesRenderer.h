// A level's cells and their border in one mesh, for a shader that paints them through a mask: the first set
// of texture coordinates picks the paint, and the second the part of a border atlas that masks it.
#pragma once

#include <vector>

#include "match3/model/IntVector2.h"
#include "match3/view/tiles/QuadRenderer.h"

namespace rivetta::NXMatch3 {

struct LevelDefinition;

class TilesRenderer : public QuadRenderer {
 public:
  // The first level of the default database; does nothing when there is none.
  void ShowLevel();
  void ShowLevel(const LevelDefinition& level);

  // Room for the pieces of that many cells, set aside the first time.
  void InitBuffers(int maxSlots);
  // The third set of coordinates is kept beside the mesh, which has no channel for it.
  void DrawRectangle(const Rect& pos, const Rect& uv, const Rect& uv1, const Rect& uv2);

  // A spot where the atlas is opaque.
  static Rect SolidRectMask() { return {0.21f, 0.21f, 0.00625f, 0.00625f}; }
  static bool IsEmptySlot(const LevelDefinition& level, IntVector2 position);
  static bool IsOccupiedSlot(const LevelDefinition& level, IntVector2 position);

  float slotSize = 1;
  float borderSize = 0.25f;
  // Kept with the template; the drawing order comes from the object.
  int sortingLayerId = 0;
  int sortingOrder = 0;

 private:
  std::vector<Vec2> uv2Buffer;
};

}  // namespace rivetta::NXMatch3
