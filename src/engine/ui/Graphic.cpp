/*
 * Tests a world point against the graphic's rectangle, in the object's own space.
 */
#include "engine/ui/Graphic.h"

namespace rivetta {

bool Graphic::Covers(Vec3 worldPoint) const {
  const Vec3 scale = gameObject().worldScale();
  // An object squashed to nothing has no area to hit, and its scale cannot be inverted.
  if (scale.x == 0 || scale.y == 0) return false;
  return rect().localRect().Contains(gameObject().InverseTransformPoint(worldPoint));
}

}  // namespace rivetta
