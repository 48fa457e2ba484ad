/*
 * Works out the rectangle that a sprite covers, mirrors it about the pivot, and hands it to the
 * draw list or transforms it into world bounds.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/scene/GameObject.h"

namespace rivetta {

Rect SpriteRenderer::localRect() const {
  if (!sprite) return {};
  return size ? Rect::Between(-sprite->pivot * *size, (1.0f - sprite->pivot) * *size) : sprite->bounds();
}

Rect SpriteRenderer::flippedRect() const {
  const Vec2 flip(flipX ? -1 : 1, flipY ? -1 : 1);
  const Rect rect = localRect();
  // Flipping x turns corners at -1 and 3 into 1 and -3, so the first corner passed is no longer
  // the lower one.
  return Rect::Between(rect.min() * flip, rect.max() * flip);
}

Bounds SpriteRenderer::bounds() const {
  const Rect rect = flippedRect();
  return Bounds{Vec3(rect.min(), 0), Vec3(rect.max(), 0)}.Transformed(gameObject().localToWorld());
}

void SpriteRenderer::Draw(DrawList& list) {
  if (!sprite) return;
  if (size) {
    list.AddSlicedSprite(*sprite, flippedRect(), color);
  } else {
    list.AddSprite(*sprite, flippedRect(), color);
  }
}

}  // namespace rivetta
