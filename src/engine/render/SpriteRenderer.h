// Draws a sprite with its pivot at the object's origin; nothing while it has none.
#pragma once

#include <optional>
#include <utility>

#include "engine/core/Geometry.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace rivetta {

class SpriteRenderer : public Renderer {
 public:
  SpritePtr sprite;
  Color color{1, 1, 1, 1};
  bool flipX = false;
  bool flipY = false;
  // In units. When set, the sprite is stretched to it, keeping its border if it has one.
  std::optional<Vec2> size;

  SpriteRenderer() = default;
  explicit SpriteRenderer(SpritePtr sprite) : sprite(std::move(sprite)) {}

  // What it covers in the object's space, before flipping.
  Rect localRect() const;
  // What it covers in the world.
  Bounds bounds() const;

  void Draw(DrawList& list) override;

 private:
  Rect flippedRect() const;
};

}  // namespace rivetta
