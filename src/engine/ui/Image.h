// Shows a sprite in its rectangle, or a plain colour when it has none.
//
// A sprite with a border is sliced. One whose border is only at its ends, such as a button or a bar, is
// scaled to the rectangle's height first, so that the ends keep their shape.
#pragma once

#include <utility>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace rivetta {

// From the left, from the bottom, or clockwise from the top.
enum class FillMethod { Horizontal, Vertical, Radial };

class Image : public Graphic {
 public:
  FillMethod fillMethod = FillMethod::Horizontal;
  bool preserveAspect = false;  // has no effect on a sliced sprite
  float borderScale = 1;

  Image() = default;
  explicit Image(SpritePtr sprite) : sprite_(std::move(sprite)) {}

  const SpritePtr& sprite() const { return sprite_; }
  void SetSprite(SpritePtr sprite) { sprite_ = std::move(sprite); }

  // The share that shows, 0 to 1. A sliced sprite gets shorter and keeps both ends; any other is cut off.
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount) { fillAmount_ = Clamp01(amount); }

  // Gives the rectangle the sprite's size.
  void SetNativeSize();

  void Draw(DrawList& list) override;

 protected:
  const Texture* texture() const { return sprite_ ? sprite_->texture.get() : nullptr; }

 private:
  Rect PictureArea() const;
  float SliceScale(const Rect& area) const;
  void DrawSector(DrawList& list, const Rect& area) const;

  SpritePtr sprite_;
  float fillAmount_ = 1;
};

}  // namespace rivetta
