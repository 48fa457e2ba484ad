// One straight run of a belt's surface, pointing up from the centre of its first cell, with a cap at
// either end. Its texture repeats once per cell.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace rivetta {
class SpriteRenderer;
}  // namespace rivetta

namespace rivetta::NXMatch3 {

class TiledSpriteRenderer;

class ConveyorBeltSegment final : public Component {
 public:
  void Init(int numSlots, Vec2 slotSize);

  // Scrolls the texture along the belt, in cells.
  void SetTile(float tile);
  Color GetColor() const;
  void SetColor(Color color);

  // From the template. The surface needs a material; the caps may be left out.
  Handle<TiledSpriteRenderer> tiledSegment;
  Handle<SpriteRenderer> start;
  Handle<SpriteRenderer> end;

 private:
  static void SetScaleToMatch(SpriteRenderer& sprite);
};

}  // namespace rivetta::NXMatch3
