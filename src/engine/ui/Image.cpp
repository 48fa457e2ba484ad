/*
 * Draws the share of a picture that its fill amount lets show. Draw settles the picture's area,
 * then picks a fan of triangles, a sliced sprite or a plain rectangle. The radial test comes
 * first, so a radial fill stretches a bordered sprite instead of slicing it.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/render/DrawList.h"
#include "engine/ui/VertexBuffer.h"

namespace rivetta {

void Image::SetNativeSize() {
  if (sprite_) rect().SetSize(sprite_->size());
}

void Image::Draw(DrawList& list) {
  if (fillAmount_ == 0 || color().a <= 0) return;
  const Rect area = PictureArea();
  if (fillMethod == FillMethod::Radial) return DrawSector(list, area);

  // A horizontal fill of 0.25 gives (0.25, 1). The same share bounds the UVs of an unsliced
  // picture, so it is cut and not squeezed.
  const Vec2 share = fillMethod == FillMethod::Horizontal ? Vec2(fillAmount_, 1) : Vec2(1, fillAmount_);
  const Rect shown = Rect::Between(area.min(), area.PointAt(share));
  if (sprite_ && sprite_->hasBorder()) {
    list.AddSlicedSprite(*sprite_, shown, color(), SliceScale(area));
  } else {
    list.AddRect(shown, Rect::Between({0, 0}, share), color(), texture());
  }
}

Rect Image::PictureArea() const {
  const Rect area = rect().localRect();
  if (!preserveAspect || !sprite_ || sprite_->hasBorder()) return area;
  // A 200 by 100 sprite in a 100 by 100 rectangle has room (0.5, 1). The smaller factor makes it
  // 100 by 50, centred.
  const Vec2 room = area.size() / sprite_->size();
  const Vec2 half = sprite_->size() * std::min(room.x, room.y) / 2.0f;
  return Rect::Between(area.center() - half, area.center() + half);
}

// Needs a sprite. It takes the whole area rather than the filled part, or a vertical fill would
// change the scale of the ends.
float Image::SliceScale(const Rect& area) const {
  const bool hasOnlyEnds = sprite_->border.top == 0 && sprite_->border.bottom == 0;
  return hasOnlyEnds ? area.height / sprite_->size().y : borderScale;
}

void Image::DrawSector(DrawList& list, const Rect& area) const {
  constexpr float eighthTurn = 45;  // passes through every corner of the picture
  VertexBuffer fan;
  const auto addVertex = [&](Vec2 uv) { fan.AddVertex({area.PointAt(uv), 0}, color(), uv); };
  const auto addRimVertex = [&](float degrees) {
    const Vec2 direction{std::sin(degrees * degreesToRadians), std::cos(degrees * degreesToRadians)};
    // Dividing by the larger component pushes the direction out to the square's edge: at 45
    // degrees both are about 0.707, which gives the corner (1, 1).
    addVertex(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
  };

  addVertex({0.5f, 0.5f});
  addRimVertex(0);
  const float sweep = 360 * fillAmount_;
  // A fill of 0.3 sweeps 108 degrees: rim vertices at 0, 45, 90 and 108, and three triangles. A
  // longer step could cut off a corner.
  for (float angle = 0; angle < sweep; angle += eighthTurn) {
    addRimVertex(std::min(angle + eighthTurn, sweep));
    fan.AddTriangle(0, fan.vertexCount() - 2, fan.vertexCount() - 1);
  }
  list.AddTriangles(fan.vertices(), fan.triangles(), texture());
}

}  // namespace rivetta
